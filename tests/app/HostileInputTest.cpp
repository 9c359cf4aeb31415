// The executable against hostile input and damaged surroundings, run as a player or a script runs
// it: odd bytes, deep nesting, endless or huge lines, folders where files belong, broken assets,
// unusable data folders, a full disk. Nothing may crash, hang or lose earlier answers; bad input
// is answered or refused with a clear message, and a healthy store is never set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using GlyphGauntlet::Testing::FreshDir;
using GlyphGauntlet::Testing::GameRun;

// A shell command line with the executable where GAME stands.
std::string WithGame(const std::string& line) {
  std::string command;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 4, "GAME") == 0) {
      command += std::string("'") + GG_APP_EXE + "'";
      i += 3;
    } else {
      command += line[i];
    }
  }
  return command;
}

// Runs a shell command line in which GAME stands for the executable; standard error is folded
// into the output.
GameRun Shell(const std::string& line) {
  return GlyphGauntlet::Testing::RunShell("{ " + WithGame(line) + "; } 2>&1");
}

// The peak resident memory, in KiB, of the largest process a shell command line (as for Shell)
// ran, measured on that command alone.
long PeakKiB(const std::string& line, const fs::path& scratch) {
  const std::string command =
      "{ " + WithGame(line) + "; } > '" + (scratch / "peak-out.txt").string() + "' 2>&1";
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return usage.ru_maxrss;
}

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Every line of input gets its answer, in order, and the run ends normally however odd the lines.
TEST(HostileInputTest, RecognizeAnswersEveryLineOfOddInput) {
  const fs::path dir = FreshDir("hostile-strokes");
  const std::string good = R"({"points":[[100,400],[180,402],[260,399],[340,401]]})";
  struct Case {
    const char* name;
    std::string input;
    std::vector<bool> errors;  // per answer: is it an error
  };
  const std::vector<Case> cases = {
      {"non-ASCII in a bad line", good + "\n\xc3\xa9\n\xff\xfe\n", {false, true, true}},
      {"deep types",
       "{\"points\":[[1,2],[40,2]],\"types\":" + Nested(100000) + "}\n" + good,
       {true, false}},
      {"deep points", "{\"points\":" + Nested(100000) + "}\n" + good + "\n", {true, false}},
      {"unknown type named with odd bytes",
       "{\"points\":[[1,2],[40,2]],\"types\":[\"\xc3(" + std::string(5000, 'x') + "\"]}\n",
       {true}},
      {"blank lines", "\n" + good + "\n   \n" + good, {true, false, true, false}},
      {"an unterminated huge string",
       "{\"points\":\"" + std::string(600000, 'a') + "\n" + good + "\n",
       {true, false}},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "input.jsonl";
    WriteFile(file, c.input);
    const GameRun run = Shell("GAME recognize - < '" + file.string() + "' 2>/dev/null");
    EXPECT_EQ(run.code, 0) << c.name << "\n" << run.out.substr(0, 2000);
    const std::vector<nlohmann::json> answers = JsonLines(run.out);
    ASSERT_EQ(answers.size(), c.errors.size()) << c.name << "\n" << run.out.substr(0, 2000);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      ASSERT_TRUE(answers[i].is_object()) << c.name << " answer " << i;
      EXPECT_EQ(answers[i].contains("error"), c.errors[i]) << c.name << " " << answers[i].dump();
      // An error answer quotes a few bytes at most, never the line.
      EXPECT_LT(answers[i].dump().size(), 300u) << c.name;
    }
  }
}

TEST(HostileInputTest, RecognizeBoundsWhatItReadsAndReportsWhatItCannot) {
  const fs::path dir = FreshDir("hostile-bounds");
  // An endless line (here 100 MB of zero bytes, no newline) is answered and skipped in little
  // memory: the largest process this test has waited for stays far below what keeping it takes.
  const std::string endless = "head -c 100000000 /dev/zero | GAME recognize - 2>/dev/null";
  const long plain = PeakKiB("echo '{\"points\":[[0,0],[200,0]]}' | GAME recognize -", dir);
  const long peak = PeakKiB(endless, dir);
  ASSERT_GT(plain, 0);
  // Against the same executable answering one short line (its assets, its allocator): keeping
  // the line would take 100 MB more.
  EXPECT_LT(peak, plain + 40 * 1024) << "KiB at the peak, against " << plain << " for a short line";
  const GameRun zeros = Shell(endless);
  EXPECT_EQ(zeros.code, 0) << zeros.out.substr(0, 500);
  ASSERT_EQ(JsonLines(zeros.out).size(), 1u) << zeros.out.substr(0, 500);
  EXPECT_NE(zeros.out.find("longer than"), std::string::npos) << zeros.out.substr(0, 500);
  // The line after a too-long one is still answered.
  const GameRun after = Shell(
      "{ head -c 2000000 /dev/zero; echo; echo '{\"points\":[[0,0],[200,0]]}'; } | GAME "
      "recognize - 2>/dev/null");
  const std::vector<nlohmann::json> answers = JsonLines(after.out);
  ASSERT_EQ(answers.size(), 2u) << after.out.substr(0, 500);
  EXPECT_TRUE(answers[0].contains("error"));
  EXPECT_EQ(answers[1]["type"], "LineH");

  // Input that cannot be read is never a success.
  const GameRun folder = Shell("GAME recognize '" + dir.string() + "'");
  EXPECT_EQ(folder.code, 2) << folder.out;
  EXPECT_NE(folder.out.find("folder"), std::string::npos) << folder.out;
  const GameRun folderIn = Shell("GAME recognize - < '" + dir.string() + "'");
  EXPECT_EQ(folderIn.code, 1) << folderIn.out;
}

// The session's options are taken after the command too, and bad values of them end with 2.
TEST(HostileInputTest, ArgumentsAreCheckedWhereverTheyStand) {
  const std::string stroke = "echo '{\"points\":[[0,0],[200,0]]}' | ";
  const GameRun after = Shell(stroke + "GAME recognize --assets '" GG_SOURCE_DIR "/assets' -");
  EXPECT_EQ(after.code, 0) << after.out;
  EXPECT_NE(after.out.find("LineH"), std::string::npos) << after.out;
  for (const char* args : {"--skill nan sim", "sim --skill nan", "--skill -0.1 sim",
                           "recognize --assets /nonexistent -"}) {
    const GameRun run = Shell(std::string("GAME ") + args + " < /dev/null");
    EXPECT_EQ(run.code, 2) << args << "\n" << run.out;
  }
}

// A broken file of any asset loader stops the start with exit 2, naming the file and the place.
TEST(HostileInputTest, BrokenAssetsOfEveryLoaderEndWithCodeTwo) {
  const fs::path assets = FreshDir("hostile-assets") / "assets";
  fs::copy(GG_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
  struct Case {
    const char* file;
    std::string text;
    const char* place;
  };
  const std::vector<Case> cases = {
      {"animation/character.json", R"({"layers": 3})", "/layers"},
      {"animation/character.json", "{\"layers\": [", "invalid JSON"},
      {"animation/character.json",
       R"({"parameters": [{"name": "P", "type": "int", "default": 18446744073709551615}],
           "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
       "/parameters/0/default"},
      {"config/GameConfig.json", "{\"Settings\": " + Nested(200000) + "}", "/Settings"},
      {"ui/screens.json", "[", "ui/screens.json:1:"},
  };
  for (const Case& c : cases) {
    const fs::path file = assets / c.file;
    const std::string original = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    WriteFile(file, c.text);
    const GameRun run = Shell("GAME --assets '" + assets.string() + "' sim");
    EXPECT_EQ(run.code, 2) << c.file << "\n" << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find(c.file), std::string::npos) << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find(c.place), std::string::npos) << c.place << "\n"
                                                        << run.out.substr(0, 2000);
    WriteFile(file, original);
  }
}

// Values far beyond what the game can play -- counts that would exhaust memory, waits that would
// stall a tournament for ever, rewards that overflow, reversed and negative ranges -- stop the
// start with exit 2, naming the file and the field, instead of being played.
TEST(HostileInputTest, ValuesBeyondWhatTheGameCanPlayEndWithCodeTwo) {
  const fs::path assets = FreshDir("hostile-bounds-assets") / "assets";
  fs::copy(GG_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
  struct Case {
    const char* file;
    const char* pointer;
    nlohmann::json value;
    // What the message names: the field, or the record holding it.
    const char* place;
  };
  const std::vector<Case> cases = {
      {"gestures/templates.json", "/gestures/0/templates/0/lines/0/points/0/0", 1e7,
       "/gestures/0/templates/0/lines/0/points"},
      {"config/GameConfig.json", "/Settings/MiniGames/Running/StepCount/Max", 1e9,
       "/Settings/MiniGames/Running/StepCount"},
      {"config/GameConfig.json", "/Input/GestureInput/Resolution", 1e9,
       "/Input/GestureInput/Resolution"},
      {"characters/lobby.json", "/PositionData/ColumnCount", 100000000,
       "/PositionData/ColumnCount"},
      {"config/GameConfig.json", "/Settings/Lobby/CharacterCount/Max", 1000000000,
       "/Settings/Lobby/CharacterCount"},
      {"config/GameConfig.json", "/Settings/Lobby/TimeSearchMiniGame", 3.4e38,
       "/Settings/Lobby/TimeSearchMiniGame"},
      {"config/GameConfig.json", "/FadeData/Time", 1e9, "/FadeData/Time"},
      {"config/GameConfig.json", "/Settings/LevelCompleteReward/Simple", 1000000000,
       "/Settings/LevelCompleteReward/Simple"},
      {"config/GameConfig.json", "/Settings/MiniGames/Running/m_PlayerCount/Min", -3,
       "/Settings/MiniGames/Running/m_PlayerCount"},
      {"config/GameConfig.json", "/Settings/MiniGames/PistolDuel/LiveCount",
       nlohmann::json{{"Min", 4}, {"Max", 3}}, "/Settings/MiniGames/PistolDuel/LiveCount"},
      {"config/GameConfig.json", "/Settings/FeverData/DelayToNextStep", 1e5,
       "/Settings/FeverData/DelayToNextStep"},
      {"config/GameConfig.json", "/Settings/Tutorial/Level1StepCount", 100000,
       "/Settings/Tutorial/Level1StepCount"},
      {"config/GameConfig.json", "/Settings/MiniGames/MagicDuel/WinCount", 0,
       "/Settings/MiniGames/MagicDuel/WinCount"},
      {"config/GameConfig.json", "/Settings/MiniGames/BalloonWar/PrizeBalloonChance/m_Chance3", -2,
       "/Settings/MiniGames/BalloonWar/PrizeBalloonChance/m_Chance3"},
      {"config/GameConfig.json", "/Camera/m_Cameras/1/Time", 1e5, "/Camera/m_Cameras/1/Time"},
      {"config/GameConfig.json", "/Camera/m_Cameras/1/TransformArray/m_CameraIndex", 5,
       "/Camera/m_Cameras/1/TransformArray"},
      {"camera/rig.json", "/Follow/DampingXZ", 1e5, "/Follow/DampingXZ"},
      {"ui/screens.json", "/Roulette/IconFontSize", 500000, "/Roulette/IconFontSize"},
      {"minigames/climbing.json", "/Road/ClimbTime", -1, "/Road/ClimbTime"},
      {"minigames/balloonwars.json", "/Spawn/DelayToSpawn", 1e5, "/Spawn/DelayToSpawn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ":" + c.pointer);
    const fs::path file = assets / c.file;
    const std::string original = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    nlohmann::json edited = nlohmann::json::parse(original);
    const nlohmann::json::json_pointer pointer(c.pointer);
    ASSERT_TRUE(edited.contains(pointer)) << "the shipped asset has no " << c.pointer;
    edited[pointer] = c.value;
    WriteFile(file, edited.dump(2));
    const GameRun run = Shell("GAME --assets '" + assets.string() + "' sim");
    EXPECT_EQ(run.code, 2) << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find(std::string(c.file) + ":" + c.place), std::string::npos)
        << run.out.substr(0, 2000);
    WriteFile(file, original);
  }
}

// Remote values from the data folder: a value nested too deep is refused and a number beyond an
// int is not stored wrapped; the game plays on.
TEST(HostileInputTest, HostileRemoteValuesAreSkipped) {
  const fs::path data = FreshDir("hostile-remote");
  WriteFile(data / "remote_config.json", "{\"ABTestVersion\": " + Nested(200000) + "}");
  const GameRun deep = Shell("GAME --data-dir '" + data.string() + "' sim --seed 2");
  EXPECT_EQ(deep.code, 0) << deep.out.substr(0, 2000);
  EXPECT_NE(deep.out.find("remote_config.json"), std::string::npos) << deep.out.substr(0, 2000);

  WriteFile(data / "remote_config.json",
            R"({"MaxContinueAmount": 18446744073709551615, "ConfigVersion": "7.5"})");
  const GameRun huge = Shell("GAME --data-dir '" + data.string() + "' sim --seed 2");
  EXPECT_EQ(huge.code, 0) << huge.out.substr(0, 2000);
  ASSERT_TRUE(Engine::PlayerPrefs::Open(data / "prefs.sqlite"));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("MaxContinueAmount", 1), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("ConfigVersion"), "7.5") << "the good value is stored";
  Engine::PlayerPrefs::Close();
}

// A data folder that cannot be used does not stop the game, and the player is told that the
// progress is not saved; a full disk never sets a healthy store aside.
TEST(HostileInputTest, DamagedSurroundingsNeverLoseTheStore) {
  const fs::path root = FreshDir("hostile-surroundings");
  WriteFile(root / "file", "a file where the data folder should be");
  const GameRun blocked = Shell("GAME --headless --seed 5 --skill 1 --data-dir '" +
                                (root / "file" / "data").string() + "'");
  EXPECT_EQ(blocked.code, 0) << blocked.out.substr(0, 2000);
  EXPECT_NE(blocked.out.find("Progress cannot be saved"), std::string::npos)
      << blocked.out.substr(0, 2000);
  EXPECT_NE(blocked.out.find("You win the tournament"), std::string::npos);

  const fs::path data = root / "data";
  ASSERT_EQ(Shell("GAME --data-dir '" + data.string() + "' sim --seed 5 --skill 1").code, 0);
  ASSERT_TRUE(Engine::PlayerPrefs::Open(data / "prefs.sqlite"));
  const int coins = Engine::PlayerPrefs::GetInt("CoinCount", 0);
  Engine::PlayerPrefs::Close();
  ASSERT_GT(coins, 0);
  // A disk with no room: no file may grow beyond a few kilobytes (the -shm file alone is 32).
  const GameRun full = Shell("trap '' XFSZ; ulimit -f 8; GAME --headless --seed 6 --data-dir '" +
                             data.string() + "'");
  EXPECT_EQ(full.code, 0) << full.out.substr(0, 2000);
  EXPECT_NE(full.out.find("Progress cannot be saved"), std::string::npos)
      << full.out.substr(0, 2000);
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  }
  ASSERT_TRUE(Engine::PlayerPrefs::Open(data / "prefs.sqlite"));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("CoinCount", 0), coins);
  Engine::PlayerPrefs::Close();
}

}  // namespace
