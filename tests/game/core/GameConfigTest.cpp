// The configuration assets: the shipped files load completely and agree with each other, missing
// fields take the code's defaults, impossible values stop the load naming file and JSON path, and
// the small rules of the tree (colour schemes, grounds, skins, opponents' pools).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Log.h"
#include "game/core/ConfigAssets.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameSettings.h"
#include "game/core/Managers.h"
#include "game/core/StorageManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Data::ColorSchemesData;
using ZR::Game::Data::GameConfig;
using ZR::Game::Data::GameConfigDev;
using ZR::Game::Data::GameConstants;

// Builds configurations three ways: by loading the mounted or a temporary asset directory, by
// parsing a small JSON document, or by filling structures in memory. The document tests start from
// MinimalConfig and change single members, so a refusal can be traced to that change. Tests that
// go through the managers or the Instance calls work on process-wide objects, which they set up
// with LoadAll, SetInstance or Mount before the call under test. Problems that do not stop a load
// are read back from the fixture's log.
class GameConfigTest : public GameTests::GameTestFixture {};

// The smallest GameConfig document the rules accept.
Engine::Json MinimalConfig() {
  // One empty colour scheme is enough because its own fields may be missing, while an empty list
  // is refused. The same holds for the list of mini-games. Both ranges are in order, and the one
  // under Add starts above 0, since a Min of 0 is refused there.
  return Engine::ParseJson(R"({
    "Settings": {
      "ColorSchemesData": {"m_ColorSchemeDatas": [{}]},
      "MiniGames": {"MiniGames": ["Running"]},
      "Lobby": {"CharacterCount": {"Min": 4, "Max": 6}, "Search": {"Add": {"Min": 1, "Max": 2}}}
    }
  })",
                           "minimal");
}

TEST_F(GameConfigTest, ShippedAssetsLoadWithoutWarningsAndAgreeWithEachOther) {
  ASSERT_NO_THROW(ZR::Game::Data::ConfigAssets::LoadAll(Engine::Assets::Main()));
  // The streamed front() is evaluated only when the expectation fails, which means the list has at
  // least one entry by then.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();

  const GameConfig& config = *GameConfig::Instance();
  const GameConfigDev& dev = *GameConfigDev::Instance();
  const std::vector<std::string> looks = dev.Prefabs.Skins.SkinNames();
  // A set serves the lookups below and also absorbs repeats, as SkinNames lists a look once for
  // each template that offers it.
  const std::set<std::string> offered(looks.begin(), looks.end());
  EXPECT_TRUE(offered.count(config.Characters.CharacterPlayer.m_Skin)) << "the player's skin";
  for (const std::string& skin : config.Characters.CharacterEnemy.m_Skins) {
    EXPECT_TRUE(offered.count(skin)) << "opponent skin " << skin << " is in no skin template";
  }
  // Every situation the game asks for has its record (only the dormant fever ones may be absent).
  for (const auto& [type, name] : GameConstants::Members<GameConstants::eCameraType>()) {
    // The lookup compares the CameraType member of each record and gives null when none matches,
    // so a camera type listed by Members but lacking a record fails here by name.
    EXPECT_NE(GameConstants::FindByType(config.Camera.m_Cameras,
                                        &ZR::Game::Data::CameraAnimationData::CameraType, type),
              nullptr)
        << "camera " << name;
  }
  for (const auto& [type, name] : GameConstants::Members<GameConstants::eMusclePropType>()) {
    EXPECT_NE(config.Characters.CharacterBase.GetMuscleProp(type), nullptr) << "muscles " << name;
  }
  EXPECT_GE(config.Characters.CharacterEnemy.Names.m_Names.size(), 16u)
      << "enough names for a full lobby without repeats";
  // One place in the lobby belongs to the player, who draws no name from this list. With 16 names
  // the largest lobby may therefore hold 17 characters.
  EXPECT_LE(config.Settings.Lobby.CharacterCount.Max,
            static_cast<int>(config.Characters.CharacterEnemy.Names.m_Names.size()) + 1);
}

TEST_F(GameConfigTest, MissingFieldsTakeTheCodeDefaults) {
  // None of the fields checked below appear in the minimal document, so each expected value comes
  // from the initialisers in the code. Changing a default there means changing it here too.
  const auto config = Engine::ReadAsset<GameConfig>(MinimalConfig(), "minimal");
  EXPECT_EQ(config.Characters.CharacterPlayer.PlayerNameDefault, "Player");
  EXPECT_EQ(config.Settings.LevelCompleteReward.Simple, 50);
  EXPECT_EQ(config.Settings.LevelCompleteReward.RewardX, 3);
  EXPECT_FLOAT_EQ(config.Settings.LevelCompleteReward.DelayToNoThanks, 1.0f);
  EXPECT_FLOAT_EQ(config.Settings.Lobby.Search.DelayLast, 0.5f);
  EXPECT_FLOAT_EQ(config.Settings.Lobby.Qualified.DelayToWinner, 0.8f);
  EXPECT_FLOAT_EQ(config.Settings.MiniGames.Running.RoadDeltaPosition, 2.25f);
  EXPECT_EQ(config.Settings.MiniGames.MagicDuel.WinCount, 4);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeScore.Score1, 5);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeScore.Score2, 15);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeScore.Score3, 25);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeBalloonChance.m_Chance1, 5);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeBalloonChance.m_Chance2, 3);
  EXPECT_EQ(config.Settings.MiniGames.BalloonWar.PrizeBalloonChance.m_Chance3, 2);
  EXPECT_EQ(config.Input.GestureInput.Resolution, 5);
  EXPECT_FLOAT_EQ(config.Input.GestureInput.MinAngle, 0.98f);
  EXPECT_FLOAT_EQ(config.Input.GestureInput.MinDistance, 20.0f);
  EXPECT_FLOAT_EQ(config.Settings.TimerGo.animationData.DelayAfter, 0.25f);
  EXPECT_EQ(config.Settings.ColorSchemesData.m_ColorSchemeStep, 1);
  EXPECT_TRUE(config.ResolutionsData.IsDebugEnabled);
  // A missing field is filled in silently, unlike an unknown one, which is logged.
  EXPECT_TRUE(LoggedProblems().empty());
}

TEST_F(GameConfigTest, ImpossibleValuesStopTheLoadAtTheirJsonPath) {
  struct Case {
    const char* patch;
    const char* where;
  };
  // The expected path shows how far a rule reaches. A bad single value is named itself, with its
  // index if it sits in a list, such as "Golf" at /1. A rule about two fields together, such as
  // Min 6 with Max 4, names the object that holds them, and a rule about order, such as level 5
  // before level 1, names the whole list.
  const Case cases[] = {
      {R"({"Settings": {"ColorSchemesData": {"m_ColorSchemeDatas": []}}})",
       "/Settings/ColorSchemesData/m_ColorSchemeDatas"},
      {R"({"Settings": {"ColorSchemesData": {"m_ColorSchemeDatas": null}}})",
       "/Settings/ColorSchemesData/m_ColorSchemeDatas"},
      {R"({"Settings": {"ColorSchemesData": {"m_ColorSchemeStep": "two"}}})",
       "/Settings/ColorSchemesData/m_ColorSchemeStep"},
      {R"({"Settings": {"MiniGames": {"MiniGames": ["Running", "Golf"]}}})",
       "/Settings/MiniGames/MiniGames/1"},
      {R"({"Settings": {"MiniGames": {"MiniGames": []}}})", "/Settings/MiniGames/MiniGames"},
      {R"({"FadeData": {"Alpha": 1.5}})", "/FadeData/Alpha"},
      {R"({"FadeData": {"Time": -1}})", "/FadeData/Time"},
      {R"({"Camera": {"m_Cameras": [{"Ease": "OutQuadratic"}]}})", "/Camera/m_Cameras/0/Ease"},
      {R"({"Camera": {"m_Cameras": [{"CameraType": 4.5}]}})", "/Camera/m_Cameras/0/CameraType"},
      {R"({"Settings": {"Lobby": {"Search": {"Add": {"Min": 0, "Max": 2}}}}})",
       "/Settings/Lobby/Search/Add"},
      {R"({"Settings": {"Lobby": {"CharacterCount": {"Min": 6, "Max": 4}}}})",
       "/Settings/Lobby/CharacterCount"},
      {R"({"Levels": {"m_LevelGesturesData": {"m_LevelGestures": [{"Level": 5}, {"Level": 1}]}}})",
       "/Levels/m_LevelGesturesData/m_LevelGestures"},
      {R"({"Characters": {"CharacterEnemy": {"DelayToStep": {"m_ExtraDelayKofSteps":
            [{"Step": 3}, {"Step": 1}]}}}})",
       "/Characters/CharacterEnemy/DelayToStep/m_ExtraDelayKofSteps"},
      {R"({"Settings": {"ClaimAnimationV4": {"SpawnCount": 10, "VelocityToEarn": 0}}})",
       "/Settings/ClaimAnimationV4"},
      {R"({"Input": {"GestureInput": {"Resolution": 0}}})", "/Input/GestureInput/Resolution"},
      {R"({"Settings": {"Haptic": {"m_HapticDatas": [{"Event": "Explosion"}]}}})",
       "/Settings/Haptic/m_HapticDatas/0/Event"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch);
    Engine::Json document = MinimalConfig();
    // A merge patch joins objects member by member but replaces arrays whole. The patched
    // mini-game list thus takes the place of ["Running"] instead of extending it, and the indices
    // in the expected paths count within the patch's own array.
    document.merge_patch(Engine::ParseJson(c.patch, "patch"));
    // merge_patch deletes members set to null; restore it as a present null for that case.
    if (std::string(c.patch).find("null") != std::string::npos) {
      // The condition searches the patch for the text null, and this restores one fixed path. It
      // suits the single case that contains a null; another null case would need its own path
      // restored.
      document["Settings"]["ColorSchemesData"]["m_ColorSchemeDatas"] = nullptr;
    }
    try {
      (void)Engine::ReadAsset<GameConfig>(document, "config/GameConfig.json");
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "loaded";
    } catch (const Engine::AssetError& error) {
      EXPECT_EQ(error.File(), "config/GameConfig.json");
      EXPECT_EQ(error.Where(), c.where) << error.what();
    }
  }
}

TEST_F(GameConfigTest, UnknownFieldsAreReportedButTolerated) {
  Engine::Json document = MinimalConfig();
  document["Settings"]["LevelCompleteReward"] = Engine::ParseJson(R"({"Simpel": 80})", "patch");
  const auto config = Engine::ReadAsset<GameConfig>(document, "config/GameConfig.json");
  // The misspelled member does not reach Simple, which keeps its default of 50 instead of taking
  // 80.
  EXPECT_EQ(config.Settings.LevelCompleteReward.Simple, 50);
  EXPECT_TRUE(LoggedProblemContaining("/Settings/LevelCompleteReward/Simpel"));
}

// A level table naming a gesture the catalogue lacks would leave its draw without a weight.
TEST_F(GameConfigTest, LevelGestureWithoutCatalogueEntryStopsTheLoad) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time from deleting or overwriting each
  // other's files.
  const fs::path root =
      fs::path(::testing::TempDir()) / ("gg-config-levels-" + std::to_string(getpid()));
  // Clears what an interrupted run with the same process id may have left behind.
  fs::remove_all(root);
  fs::create_directories(root / "config");
  fs::create_directories(root / "gestures");
  // Starting from the shipped catalogue and dropping one gesture keeps the rest of the file valid,
  // so the missing "Bolt" is the only reason for the load to fail.
  Engine::Json catalogue = Engine::ParseJson(
      Engine::Assets(AssetsDir()).ReadText("gestures/templates.json"), "templates");
  Engine::Json kept = Engine::Json::array();
  for (const auto& gesture : catalogue["gestures"]) {
    if (gesture["type"] != "Bolt") kept.push_back(gesture);
  }
  catalogue["gestures"] = kept;
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the load reads it.
  std::ofstream(root / "gestures" / "templates.json") << catalogue.dump();
  Engine::Json document = MinimalConfig();
  document["Levels"] = Engine::ParseJson(
      R"({"m_LevelGesturesData": {"m_LevelGestures": [{"Level": 1, "m_Gestures": ["LineH", "Bolt"]}]}})",
      "levels");
  std::ofstream(root / "config" / "GameConfig.json") << document.dump();

  // This goes through LoadAsset with a whole directory because the check needs two files. The
  // error still names the configuration, where the level table is, and the index 1 of "Bolt" after
  // "LineH".
  try {
    (void)GameConfig::LoadAsset(Engine::Assets(root));
    ADD_FAILURE() << "loaded";
  } catch (const Engine::AssetError& error) {
    EXPECT_EQ(error.File(), "config/GameConfig.json");
    EXPECT_EQ(error.Where(), "/Levels/m_LevelGesturesData/m_LevelGestures/0/m_Gestures/1");
    EXPECT_NE(std::string(error.what()).find("Bolt"), std::string::npos);
  }
  fs::remove_all(root);
}

TEST_F(GameConfigTest, BrokenAssetReadsAsNullAndIsReportedOnce) {
  // With nothing to read under the mounted directory, the first Instance call fails and logs. The
  // second must return null again without a further log entry, or code asking every frame would
  // flood the log.
  Engine::Assets::Mount(::testing::TempDir() + "gg-config-nothing-here");
  EXPECT_EQ(GameConfigDev::Instance(), nullptr);
  EXPECT_EQ(GameConfigDev::Instance(), nullptr);
  EXPECT_EQ(LoggedProblems().size(), 1u);
}

TEST_F(GameConfigTest, SchemeIndexForLevel) {
  struct Case {
    int step;
    int schemes;
    int level;
    int index;
  };
  // The results follow (level - 1) / step in whole numbers, wrapped by the number of schemes. Step
  // 2 with 3 schemes at level 4 gives 3 / 2 = 1, and step 3 with 2 schemes at level 10 gives 9 / 3
  // = 3, which wraps to 1. Step -1 at level 3 gives -2, which becomes 0.
  const Case cases[] = {
      {1, 3, 1, 0},  {1, 3, 2, 1},  {1, 3, 3, 2},  {1, 3, 4, 0},  // one level per scheme, cycling
      {2, 3, 1, 0},  {2, 3, 2, 0},  {2, 3, 3, 1},  {2, 3, 4, 1},  // two levels per scheme
      {5, 3, 1, 0},  {0, 3, 1, 0},  {-1, 3, 1, 0},                // level 1 is always scheme 0
      {0, 3, 7, 0},                                               // a step of 0 stays at 0
      {-1, 3, 3, 0}, {-2, 3, 9, 0},                               // negative quotients clamp to 0
      {1, 3, 0, 0},  {1, 3, -5, 0},                               // levels below 1
      {1, 1, 50, 0}, {3, 2, 10, 1},
  };
  for (const Case& c : cases) {
    ColorSchemesData schemes;
    schemes.m_ColorSchemeStep = c.step;
    schemes.m_ColorSchemeDatas.resize(static_cast<size_t>(c.schemes));
    EXPECT_EQ(schemes.SchemeIndexForLevel(c.level), c.index)
        << "step " << c.step << ", " << c.schemes << " schemes, level " << c.level;
  }
}

TEST_F(GameConfigTest, NewGameAppliesTheCurrentLevelsSchemeToTheSharedMaterials) {
  ZR::Game::Data::ConfigAssets::LoadAll(Engine::Assets::Main());
  GameConfig& config = *GameConfig::Instance();
  const auto& schemes = config.Settings.ColorSchemesData.m_ColorSchemeDatas;
  // With a single scheme each level would map to index 0, and applying the level's scheme could
  // not be told from applying the first.
  ASSERT_GE(schemes.size(), 2u);
  // Taken before InitNewGame on purpose: the colour must change inside this same object. Replacing
  // the pointer in MaterialData would leave renderers that hold the old material unchanged.
  std::shared_ptr<Engine::Material> ground = GameConfigDev::Instance()->MaterialData.GroundPlayer;

  // The level has to be stored first, because InitNewGame takes no level and picks the scheme from
  // the current one.
  ZR::Game::Managers::StorageManager::Instance().SetCurrentLevel(2);
  config.InitNewGame();
  const auto& expected =
      schemes[static_cast<size_t>(config.Settings.ColorSchemesData.SchemeIndexForLevel(2))];
  EXPECT_EQ(ground->color(), expected.PlayerGround) << "the material every renderer shares";
  ASSERT_NE(GameConfigDev::Instance()->MaterialData.Background->mainTexture(), nullptr);
  EXPECT_EQ(GameConfigDev::Instance()->MaterialData.Background->mainTexture()->name,
            expected.Background);
}

TEST_F(GameConfigTest, GroundsAndSkinTemplates) {
  ZR::Game::Data::MaterialData materials;
  using ZR::Game::Characters::eCharacterType;
  EXPECT_EQ(materials.GetGround(eCharacterType::Player), materials.GroundPlayer);
  EXPECT_EQ(materials.GetGround(eCharacterType::Enemy), materials.GroundEnemy);

  ZR::Game::Data::PrefabsSkinsData skins;
  EXPECT_EQ(skins.GetSkin("Any"), nullptr) << "no templates";
  skins.m_Skins = {{"Boy", {"Red", "Blue"}}, {"Girl", {"Green", "Red"}}};
  struct Case {
    const char* look;
    const char* prefab;
  };
  // "Red" is offered by both templates and the first in the list wins. "Gold" is offered by
  // neither and falls back to the first template, so null is returned only when there are no
  // templates.
  const Case cases[] = {
      {"Blue", "Boy"}, {"Green", "Girl"}, {"Red", "Boy"}, {"Gold", "Boy"}, {"", "Boy"}};
  for (const Case& c : cases) {
    ASSERT_NE(skins.GetSkin(c.look), nullptr);
    EXPECT_EQ(skins.GetSkin(c.look)->Prefab, c.prefab) << c.look;
  }
  // The names are joined in template order with repeats kept.
  EXPECT_EQ(skins.SkinNames(), (std::vector<std::string>{"Red", "Blue", "Green", "Red"}));
}

TEST_F(GameConfigTest, OpponentsSkinPoolLeavesOutThePlayersSkinAndNeverRepeatsUntilRefilled) {
  auto config = std::make_unique<GameConfig>();
  config->Characters.CharacterPlayer.m_Skin = "Hero";
  // The reference stays usable after the move below, since moving the unique_ptr hands over the
  // pointer and leaves the object where it is.
  auto& enemy = config->Characters.CharacterEnemy;
  enemy.m_Skins = {"Hero", "Red", "Blue", "Green"};
  // Installed before InitNewGame, which gets no argument naming the player's skin that it must
  // leave out.
  GameConfig::SetInstance(std::move(config));
  enemy.InitNewGame();
  EXPECT_EQ(enemy.m_CurrentSkins, (std::vector<std::string>{"Red", "Blue", "Green"}));
  std::set<std::string> drawn;
  // The draw order is left open. Three draws giving three different names prove that none was
  // repeated.
  for (int i = 0; i < 3; ++i) drawn.insert(enemy.GetNewSkinName());
  EXPECT_EQ(drawn, (std::set<std::string>{"Red", "Blue", "Green"}));
  EXPECT_NE(enemy.GetNewSkinName(), "Hero") << "an empty pool refills, still without the player's";

  // Leaving out the player's skin empties the pool, and refilling cannot help, so the draw must
  // end with an empty name.
  enemy.m_Skins = {"Hero"};
  enemy.InitNewGame();
  EXPECT_EQ(enemy.GetNewSkinName(), "") << "nothing to hand out";

  ZR::Game::Data::NamesData names;
  // Without any names the draw returns a fixed fallback.
  EXPECT_EQ(names.GetNewName(), "Name");
  names.m_Names = {"A", "B"};
  std::set<std::string> two = {names.GetNewName(), names.GetNewName()};
  EXPECT_EQ(two, (std::set<std::string>{"A", "B"}));
}

TEST_F(GameConfigTest, DebugAidsNeedADevelopmentBuild) {
  ZR::Game::Data::DebugVariablesEditor debug;
  debug.m_DebugMode = true;
  debug.m_ShowFPSCounter = true;
  // The flag is static and outlives this test, so it is put back at the end. The checks in between
  // are EXPECT, which do not return early and skip that step.
  const bool saved = ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild;
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = false;
  EXPECT_FALSE(debug.DebugMode());
  EXPECT_FALSE(debug.ShowFPSCounter());
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = true;
  EXPECT_TRUE(debug.ShowFPSCounter());
  // The counter needs the debug mode as well as its own switch, even in a development build.
  debug.m_DebugMode = false;
  EXPECT_FALSE(debug.ShowFPSCounter());
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = saved;
}

TEST_F(GameConfigTest, ManagersSwitchTheLogByTheProjectsDebugSwitch) {
  auto settings = std::make_unique<ZandrelSDKSlim::GameSettings>();
  settings->General.IsDebugEnabled = false;
  ZandrelSDKSlim::GameSettings::SetInstance(std::move(settings));
  CreateManagers();
  EXPECT_FALSE(Engine::Log::IsEnabled());

  // The switch is read while the managers are created, so flipping it takes a fresh world and a
  // second CreateManagers to show.
  RestartWorld();
  ZandrelSDKSlim::GameSettings::Instance()->General.IsDebugEnabled = true;
  CreateManagers();
  EXPECT_TRUE(Engine::Log::IsEnabled());
}

}  // namespace
