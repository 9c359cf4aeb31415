// The asset folder: finding it, loading one asset or every asset of a kind, and errors that name
// the file relative to the folder.
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/ScratchDir.h"

namespace Level {

// Assets give this by name; the names come from the EnumNames specialisation below.
enum class eEase { Linear, OutQuad };

// The member initialisers double as the defaults for fields a JSON file leaves out. DescribeRecord
// is a friend defined inside the struct, so it is found through its argument's type and needs no
// registration.
struct Fade {
  float Time = 0.4f;
  float Alpha = 0.8f;
  friend void DescribeRecord(Engine::RecordSchema<Fade>& r) {
    r.Field("Time", &Fade::Time).Min(0.0f);
    r.Field("Alpha", &Fade::Alpha).Range(0.0f, 1.0f);
  }
};

struct Spawn {
  Engine::Vector3 Position{};
  int Count = 1;
  friend void DescribeRecord(Engine::RecordSchema<Spawn>& r) {
    r.Field("Position", &Spawn::Position);
    r.Field("Count", &Spawn::Count).Min(1);
  }
};

// Covers a nested record, a list of records, an enum and a colour in one asset. Only Name has to
// be present; an absent field keeps the value it is given here.
struct LevelData {
  std::string Name;
  eEase Ease = eEase::Linear;
  Engine::Color Background{};
  Fade FadeIn{};
  std::vector<Spawn> Spawns;
  friend void DescribeRecord(Engine::RecordSchema<LevelData>& r) {
    r.Field("Name", &LevelData::Name).Required();
    r.Field("Ease", &LevelData::Ease);
    r.Field("Background", &LevelData::Background);
    // The JSON key is Fade although the member is FadeIn. Files and error pointers use the key, so
    // renaming the member leaves the assets valid while changing the string does not.
    r.Field("Fade", &LevelData::FadeIn);
    // Refuses a list that is written but empty: "Spawns": [] fails with "/Spawns: must not be
    // empty".
    r.Field("Spawns", &LevelData::Spawns).NonEmpty();
  }
};

struct StrokeTemplate {
  std::string Name;
  std::vector<Engine::Vector2> Points;
  friend void DescribeRecord(Engine::RecordSchema<StrokeTemplate>& r) {
    r.Field("Name", &StrokeTemplate::Name).Required();
    r.Field("Points", &StrokeTemplate::Points).NonEmpty();
  }
};

}  // namespace Level

// The specialisation has to stand before the first use that would instantiate EnumNames for this
// type, hence its place ahead of the tests.
template <>
struct Engine::EnumNames<Level::eEase> {
  static constexpr Engine::EnumName<Level::eEase> Names[] = {{Level::eEase::Linear, "Linear"},
                                                             {Level::eEase::OutQuad, "OutQuad"}};
};

namespace Engine {
namespace {

using Testing::ScratchDir;
using Testing::WriteBytes;

const std::filesystem::path k_Fixtures = std::filesystem::path(GG_TEST_DATA_DIR) / "assets";

TEST(AssetsTest, LoadsOneAssetByItsPathUnderTheRoot) {
  Testing::LogCapture log;
  // Capturing starts before the load, so the check for no messages below also proves that the
  // fixture has no field the schema doesn't know.
  const Assets assets(k_Fixtures);
  const auto level = assets.Load<Level::LevelData>("config/Level.json");
  EXPECT_EQ(level.Name, "Meadow");
  EXPECT_EQ(level.Ease, Level::eEase::OutQuad);
  EXPECT_EQ(level.Background, *HexColor::Parse("#3C8D2F"));
  EXPECT_EQ(level.FadeIn.Time, 0.6f);
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(level.Spawns.size(), 2u);
  EXPECT_EQ(level.Spawns[0].Position, Vector3(-2.0f, 0.0f, 4.0f));
  EXPECT_EQ(level.Spawns[0].Count, 2);
  EXPECT_EQ(level.Spawns[1].Position, Vector3(3.0f, 0.0f, 8.0f));
  EXPECT_EQ(level.Spawns[1].Count, 1);
  EXPECT_TRUE(log.Messages().empty());
  // The same file through another spelling of its path.
  EXPECT_EQ(assets.Load<Level::LevelData>("./config//Level.json").Name, "Meadow");
}

// Subfolders are searched too, and the returned paths start at the root, not at the folder asked
// for. Upper case sorts before lower case, so gestures/Square.json comes before
// gestures/extra/Bolt.json.
TEST(AssetsTest, LoadsEveryJsonFileOfAKindInPathOrder) {
  const Assets assets(k_Fixtures);
  const auto strokes = assets.LoadAll<Level::StrokeTemplate>("gestures");
  std::vector<std::string> paths;
  std::vector<std::string> names;
  for (const auto& [path, stroke] : strokes) {
    paths.push_back(path);
    names.push_back(stroke.Name);
  }
  EXPECT_THAT(paths, ::testing::ElementsAre("gestures/Circle.json", "gestures/Square.json",
                                            "gestures/extra/Bolt.json"));
  EXPECT_THAT(names, ::testing::ElementsAre("Circle", "Square", "Bolt"));
  EXPECT_EQ(strokes[2].Value.Points.size(), 4u);
  EXPECT_TRUE(assets.LoadAll<Level::StrokeTemplate>("gestures/extra").size() == 1u);
}

// One failing call and the exact text of its error. The root is a scratch folder whose path is
// known only at run time, hence the placeholder.
struct FailureCase {
  const char* name;
  std::function<void(const Assets&)> load;
  std::string message;  // with ROOT standing for the quoted root folder
};

TEST(AssetsTest, FailuresNameTheFileRelativeToTheRoot) {
  ScratchDir root;
  // A.json is valid, so the error has to single out B.json. There the second point holds a string
  // for x, which gives the pointer /Points/1/x.
  WriteBytes(root / "strokes" / "A.json", R"({"Name": "A", "Points": [[0, 0]]})");
  WriteBytes(root / "strokes" / "B.json", R"({"Name": "B", "Points": [[0, 0], {"x": "1"}]})");
  WriteBytes(root / "config" / "Broken.json", "{\n  \"Name\": \"x\",\n  \"Spawns\": [\n}");
  WriteBytes(root / "config" / "Empty.json", R"({"Name": "x", "Spawns": []})");
  // A folder with a .json name: the path exists, yet it must be refused as a file.
  std::filesystem::create_directories(root / "config" / "Folder.json");
  const std::string quotedRoot = "\"" + root.Path().string() + "\"";

  // Paths are normalised before they are judged: config/../../secret.json becomes ../secret.json,
  // which leaves the root, and the message shows the shortened form. The absolute path is refused
  // for its form, whether or not such a file exists.
  const FailureCase cases[] = {
      {"a bad value in one file of a kind",
       [](const Assets& a) { a.LoadAll<Level::StrokeTemplate>("strokes"); },
       "strokes/B.json:/Points/1/x: expected a number, found a string"},
      {"a syntax error", [](const Assets& a) { a.Load<Level::LevelData>("config/Broken.json"); },
       "config/Broken.json:4:1: syntax error while parsing value - unexpected '}'; expected '[', "
       "'{', or a literal"},
      {"an empty required list",
       [](const Assets& a) { a.Load<Level::LevelData>("config/Empty.json"); },
       "config/Empty.json:/Spawns: must not be empty"},
      {"a missing file", [](const Assets& a) { a.Load<Level::LevelData>("config/Missing.json"); },
       "config/Missing.json: no such file in the asset folder ROOT"},
      {"a folder instead of a file",
       [](const Assets& a) { a.Load<Level::LevelData>("config/Folder.json"); },
       "config/Folder.json: is a folder, not a file"},
      {"a missing folder", [](const Assets& a) { a.LoadAll<Level::StrokeTemplate>("nothing"); },
       "nothing: no such folder in the asset folder ROOT"},
      {"a path leading outside",
       [](const Assets& a) { a.Load<Level::LevelData>("config/../../secret.json"); },
       "../secret.json: the path leads outside the asset folder ROOT"},
      {"an absolute path", [](const Assets& a) { a.ReadText("/etc/hostname"); },
       "/etc/hostname: asset paths are relative to the asset folder ROOT"},
  };
  const Assets assets(root.Path());
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string expected = c.message;
    // Messages without the placeholder are compared as they stand; 4 is the length of ROOT.
    if (auto at = expected.find("ROOT"); at != std::string::npos) {
      expected.replace(at, 4, quotedRoot);
    }
    try {
      c.load(assets);
      // Reached only when nothing was thrown. ADD_FAILURE doesn't end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "no error";
    } catch (const AssetError& error) {
      EXPECT_EQ(std::string(error.what()), expected);
    }
  }
}

// Each folder below sets up one rule of the search order. The game executable is never created:
// FindRoot is given only its path.
TEST(AssetsTest, RootIsTheNamedFolderElseNextToTheProgramElseInTheSourceTree) {
  ScratchDir dir;
  std::filesystem::create_directories(dir / "install" / "assets");
  std::filesystem::create_directories(dir / "install" / "bin" / "deep");
  std::filesystem::create_directories(dir / "nested" / "bin" / "assets");
  std::filesystem::create_directories(dir / "nested" / "assets");
  std::filesystem::create_directories(dir / "source" / "assets");
  std::filesystem::create_directories(dir / "bare" / "bin");
  std::filesystem::create_directories(dir / "named");
  const auto program = [&](const char* place) { return dir.Path() / place / "bin" / "game"; };

  // The named folder wins although both other places would also give a root.
  EXPECT_EQ(Assets::FindRoot({.ExplicitDir = dir / "named",
                              .Executable = program("install"),
                              .SourceDir = dir / "source"}),
            dir / "named");
  // The search climbs from the program's folder: neither bin/deep nor bin has an assets folder, so
  // install/assets is found.
  EXPECT_EQ(Assets::FindRoot({.Executable = dir / "install" / "bin" / "deep" / "game",
                              .SourceDir = dir / "source"}),
            dir / "install" / "assets");
  // Both bin/assets and nested/assets exist; the one nearest to the program wins.
  EXPECT_EQ(Assets::FindRoot({.Executable = program("nested")}), dir / "nested" / "bin" / "assets");
  // The cases after this need a climb that finds nothing, and it goes on above the scratch folder.
  // The cases before it stop inside, so they run either way.
  if (std::filesystem::exists("/tmp/assets") || std::filesystem::exists("/assets")) {
    GTEST_SKIP() << "an assets folder above the scratch folder would be found first";
  }
  EXPECT_EQ(Assets::FindRoot({.Executable = program("bare"), .SourceDir = dir / "source"}),
            dir / "source" / "assets");

  // Neither place has an assets folder. The message must name the option that helps and the
  // program path the search began from.
  try {
    Assets::FindRoot({.Executable = program("bare"), .SourceDir = dir / "bare"});
    ADD_FAILURE() << "found a root where there is none";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("--assets DIR"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr(program("bare").string()));
  }
  // A named folder that does not exist is an error, not a reason to look elsewhere.
  EXPECT_THROW(Assets::FindRoot({.ExplicitDir = dir / "missing", .SourceDir = dir / "source"}),
               AssetError);
}

// Mount sets state for the whole process, so the test unmounts at its end to leave none for tests
// that run later.
TEST(AssetsTest, MountedFolderServesTheWholeProcess) {
  Assets::Mount(k_Fixtures);
  EXPECT_EQ(Assets::Main().Root(), k_Fixtures);
  EXPECT_EQ(Assets::Main().Load<Level::LevelData>("config/Level.json").Name, "Meadow");
  EXPECT_TRUE(Assets::Main().Exists("gestures/Circle.json"));
  EXPECT_FALSE(Assets::Main().Exists("gestures/notes.json"));
  Assets::Unmount();
}

}  // namespace
}  // namespace Engine
