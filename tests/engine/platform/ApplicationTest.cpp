// The application facade: URL opening through the hook with the address passed untouched and no
// shell anywhere, the data folder rules, frame rate forwarding and quitting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Process.h"

namespace {

namespace fs = std::filesystem;
using Engine::Application;

// Checks that addresses reach the open handler or a child process unchanged, that the data folder
// is chosen from the environment, and that frame rate and quit requests arrive where they should.
// Application and the log are reached through static calls, so the fixture resets both around each
// test. It also gives each test its own temporary folder, where files made by child processes
// serve as evidence of which commands ran. Handlers have to be installed before OpenURL is called.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ResetForTests();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/gg-app-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // Handlers in these tests capture locals by reference, and those locals are gone by now, so
    // none may survive into the next test.
    Application::ResetForTests();
    Engine::Log::ResetForTests();
    fs::remove_all(dir);
  }
  // Waits for a file a detached child creates.
  static bool AppearsWithin(const fs::path& p, std::chrono::seconds limit) {
    // A detached child gives the test no pid to wait on, hence the polling. The steady clock keeps
    // the limit right if the system time is changed.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (fs::exists(p)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  fs::path dir;
};

// A name that a shell would split, unquote and cut at ';' into a second command.
std::string Hostile(const fs::path& dir) {
  // The name holds no slash, so the whole text is a single entry directly inside dir.
  return (dir / "a b 'c' \"d\";touch pwned;$(touch sub)`touch tick`").string();
}

TEST_F(ApplicationTest, RecordingHookGetsTheExactAddress) {
  std::vector<std::string> opened;
  Application::SetOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
  const std::vector<std::string> urls = {
      "market://details?id=com.example.game",
      "https://example.com/a b?q='x'&r=\"y\";rm -rf ~",
      "https://example.com/$(id)|`id`&&id>out",
  };
  for (const std::string& url : urls) EXPECT_TRUE(Application::OpenURL(url));
  // Comparing whole vectors also catches a dropped, repeated or reordered call.
  EXPECT_EQ(opened, urls);
}

TEST_F(ApplicationTest, AddressesAProgramWouldMisreadAreRefused) {
  int calls = 0;
  Application::SetOpenURLHandler([&](const std::string&) { ++calls; });
  for (const std::string& url :
       {std::string(), std::string("--help"), std::string("-"), std::string("https://a\nb"),
        std::string("https://a\0b", 11), std::string("https://a\x7f")}) {
    EXPECT_FALSE(Application::OpenURL(url)) << url;
  }
  // Refusal has to come before the handler, not just show in the return value.
  EXPECT_EQ(calls, 0);
}

TEST_F(ApplicationTest, SpawnPassesEachArgumentWholeWithoutAShell) {
  const std::string target = Hostile(dir);
  const int pid = Engine::Process::Spawn("touch", {target});
  ASSERT_GT(pid, 0);
  // Wait for the child to exit before looking for its file; otherwise the check would race with
  // touch.
  EXPECT_EQ(Engine::Process::Wait(pid), 0);
  EXPECT_TRUE(fs::exists(target));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{fs::path(target).filename()})
      << "nothing but the one file: no second command ran";
  // The injected commands use relative names, so their files would land in the working directory,
  // which the listing of dir cannot show.
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  // A program that cannot be found is reported by Spawn itself as -1, not through a child's exit
  // status.
  EXPECT_EQ(Engine::Process::Spawn("gg-no-such-program-anywhere", {}), -1);
  EXPECT_EQ(Engine::Process::Wait(Engine::Process::Spawn("false", {})), 1)
      << "exit status passed on";
}

TEST_F(ApplicationTest, DesktopHookStartsTheProgramWithTheAddressAsOneArgument) {
  // The desktop hook with `touch` standing in for xdg-open: the address arrives as one path.
  const std::string target = Hostile(dir);
  Application::SetOpenURLHandler(Application::DesktopOpenURLHandler("touch"));
  ASSERT_TRUE(Application::OpenURL(target));
  EXPECT_TRUE(AppearsWithin(target, std::chrono::seconds(10)));
  // Gives a stray second command time to leave its file before the entries are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ApplicationTest, DataFolderFollowsTheBaseDirectoryRules) {
  // Copies the value, because later setenv calls may invalidate the pointer from getenv. The
  // optional keeps an unset variable distinct from an empty one.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(Application::DefaultPersistentDataPath(), "/data/xdg/glyph-gauntlet");
  // A relative XDG_DATA_HOME is ignored and the folder falls back to the one under HOME.
  setenv("XDG_DATA_HOME", "relative/dir", 1);
  EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/player/.local/share/glyph-gauntlet");
  unsetenv("XDG_DATA_HOME");
  // With no path set explicitly, the getter gives the same result as the default rule.
  EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/glyph-gauntlet");
  unsetenv("HOME");
  EXPECT_EQ(Application::DefaultPersistentDataPath(), "./glyph-gauntlet");
  // An explicit path wins over anything the environment says.
  Application::SetPersistentDataPath("/tmp/elsewhere");
  EXPECT_EQ(Application::persistentDataPath(), "/tmp/elsewhere");

  // Both variables are unset at this point, so one that was missing at the start needs no
  // restoring.
  if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  if (home) setenv("HOME", home->c_str(), 1);
}

TEST_F(ApplicationTest, FrameRateForwardsToTheWorldAndQuitRaisesOnce) {
  EXPECT_EQ(Application::productName(), "Glyph Gauntlet");
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Application::isMobilePlatform());
  Application::SetPlatform(Engine::RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  {
    // The world is never handed to Application, yet the rate set there must reach it and its
    // headless frame time, 1 / 30 s.
    Engine::World world;
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(world.targetFrameRate(), 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(world.HeadlessFrameSeconds(), 1.0f / 30.0f);
  }
  int raised = 0;
  Application::quitting.Add([&] { ++raised; });
  Application::Quit();
  // The second call must not raise the event again.
  Application::Quit();
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(raised, 1);
}

}  // namespace
