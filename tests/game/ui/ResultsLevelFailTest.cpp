// The level-fail screen as the content builds it, over a real tournament roster: the place it
// shows, the best-ranking badge shown once per new best place, and the restart.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ResultsContent.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LobbyManager.h"
#include "game/ui/results/ButtonRestart.h"
#include "game/ui/results/LevelFailController.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::LobbyManager;
using ZR::Game::Managers::StorageManager;
using ZR::Game::UI::LevelFailController;

// A tournament of five (the player and four others) gathered in the lobby, and the fail screen.
class ResultsLevelFailTest : public GameTests::GameTestFixture {
 protected:
  // Brings the tournament to the mini-game search before the panel is built, so each test opens
  // the screen over a full roster with nobody eliminated yet.
  void SetUp() override {
    GameTestFixture::SetUp();
    // Equal limits fix the roster at five, and the places expected below rest on that number. It
    // is set before the managers and the lobby exist, so that they work from it.
    ZR::Game::Data::GameConfig::Instance()->Settings.Lobby.CharacterCount = {5, 5};
    CreateManagers();
    cycle = &world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
    lobby = &world().CreateGameObject("Lobby").AddComponent<LobbyManager>();
    // The cycle needs a few frames to settle before the lobby search is started.
    RunFrames(3);
    cycle->StartLobbySearch();
    EXPECT_TRUE(world().RunUntil(
        [this] { return cycle->GameCycleType() == eGameCycleType::SearchMiniGame; }, 1200));

    data = ZR::Game::Content::LoadResultsScreensData(Engine::Assets::Main());
    Engine::GameObject& screen = world().CreateGameObject("Screens");
    Engine::RectTransform::Ensure(screen).SetSizeDelta({720.0f, 1280.0f});
    panel = ZR::Game::Content::BuildLevelFailPanel(screen, data);
  }

  // Shows the screen anew, as the screen framework does on every defeat.
  void Open() {
    // Hiding the panel first makes the next line a real activation even when the screen is already
    // showing, so the opening logic runs again.
    panel.Root->SetActive(false);
    panel.Root->SetActive(true);
  }
  bool BadgeShown() const { return panel.BestRankingBadge->activeSelf(); }

  GameCycleManager* cycle = nullptr;
  LobbyManager* lobby = nullptr;
  ZR::Game::UI::ResultsScreensData data;
  ZR::Game::Content::LevelFailPanel panel;
};

TEST_F(ResultsLevelFailTest, ShowsThePlaceInTheConfiguredFormat) {
  ASSERT_EQ(lobby->CharacterInGameCount(), 5);
  // Before the first opening the label still holds the raw format; the first opening overwrites it
  // with the finished caption, which has no placeholder left to fill.
  EXPECT_EQ(panel.PlaceText->text(), data.LevelFail.PlaceFormat);
  Open();
  EXPECT_EQ(panel.PlaceText->text(), "You placed #5");
  Open();
  EXPECT_EQ(panel.PlaceText->text(), "You placed #5")
      << "the format is kept from the first opening";
}

TEST_F(ResultsLevelFailTest, TheBadgeMarksANewBestPlaceOnce) {
  // The search of a tournament of five lowered the stored best place to 5.
  ASSERT_EQ(StorageManager::Instance().BestRanking(), 5);
  struct Case {
    const char* what;
    int bestRanking;
    int oldBestRanking;
    bool shown;
  };
  // The player's place is 5 in every row. The badge needs that place to equal the best one and the
  // best one to differ from the remembered one: 5 against 12 shows it, 5 against 5 does not, and a
  // best of 4 rules out place 5.
  const Case cases[] = {
      {"a new best place, shown for the first time", 5, 12, true},
      {"the same best place again", 5, 5, false},
      {"a place worse than the best", 4, 12, false},
      {"a fresh install's remembered default", 5, LevelFailController::k_OldBestRankingDefault,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StorageManager::Instance().SetBestRanking(c.bestRanking);
    // Deleting the key, rather than storing the default, makes the screen go through its fallback
    // for a value that was never saved.
    if (c.oldBestRanking == LevelFailController::k_OldBestRankingDefault) {
      Engine::PlayerPrefs::DeleteKey(LevelFailController::k_OldBestRankingKey);
    } else {
      LevelFailController::SetOldBestRanking(c.oldBestRanking);
    }
    Open();
    EXPECT_EQ(BadgeShown(), c.shown);
    // The best place is remembered even when no badge appears: the third row ends with 4 stored in
    // place of 12.
    EXPECT_EQ(LevelFailController::m_OldBestRanking(), c.bestRanking);
    // The key is spelled out here because it names data saved on players' devices; renaming it
    // would lose the remembered place.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("m_OldBestRanking", -1), c.bestRanking);
  }

  // A later elimination with five still in shows no badge.
  StorageManager::Instance().SetBestRanking(5);
  LevelFailController::SetOldBestRanking(12);
  // This opening shows the badge and stores 5 over the 12, so the next one compares 5 with 5 and
  // stays without it.
  Open();
  EXPECT_TRUE(BadgeShown());
  Open();
  EXPECT_FALSE(BadgeShown());
}

TEST_F(ResultsLevelFailTest, RestartEndsTheTournamentAndReturnsToTheWelcome) {
  int failedForGood = 0;
  int resets = 0;
  auto failed = ZandrelSDKSlim::GameManagerBase::OnLevelFailedNoContinue.Subscribe(
      [&] { failedForGood += 1; });
  auto reset = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([&] { resets += 1; });
  // The shipped switch must be on, or the press would raise no failure event to count.
  ASSERT_TRUE(data.LevelFail.SetLevelFail);
  Open();
  ASSERT_TRUE(panel.Restart.Press());
  // The failure is announced during the press itself, while the reset may take some frames to
  // arrive.
  EXPECT_EQ(failedForGood, 1);
  ASSERT_TRUE(world().RunUntil([&] { return resets > 0; }, 120));
  // After the reset the cycle and the lobby get a few frames to build the new tournament.
  RunFrames(5);
  EXPECT_EQ(cycle->GameCycleType(), eGameCycleType::LobbyWelcome);
  EXPECT_EQ(lobby->CharacterInGameCount(), 1) << "the new tournament starts with the player alone";

  // Without the editor switch the restart only resets.
  panel.Restart.Button->gameObject().GetComponent<ZR::Game::UI::ButtonRestart>()->m_SetLevelFail =
      false;
  // A second reset with the failure count still at 1 shows that the switch controls only the
  // failure event.
  panel.Restart.Press();
  ASSERT_TRUE(world().RunUntil([&] { return resets > 1; }, 120));
  EXPECT_EQ(failedForGood, 1);
}

}  // namespace
