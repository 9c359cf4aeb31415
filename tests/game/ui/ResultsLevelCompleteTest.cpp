// The level-complete screen as the content builds it, driven by presses through the frame loop:
// what it offers with and without a rewarded video, what each claim grants, and what the end of a
// claim does to the session, the stored level and the tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsHelperManager.h"
#include "game/content/ResultsContent.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/managers/CoinManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/results/ClaimPanel.h"
#include "game/ui/results/LevelCompleteController.h"
#include "tests/game/support/FakeVideos.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZR::Game::Managers::CoinManager;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::StorageManager;

using GameTests::FakeVideos;

// The managers, the tournament hub, the HUD counter and the screen, with the shipped values.
class ResultsLevelCompleteTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    CreateManagers();
    cycle = &world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
    phaseSubscription = GameCycleManager::UpdateListeners.Subscribe([this](eGameCycleType i_Phase) {
      phases.push_back(i_Phase);
      coinsAtPhase.push_back(CoinManager::Instance().CoinCount());
    });
    completedSubscription = ZandrelSDKSlim::GameManagerBase::OnLevelCompleted.Subscribe(
        [this] { levelsCompleted += 1; });
    ZR::Game::Managers::AdsHelperManager::Instance().SetRewardVideoSource(videos);

    const auto data = ZR::Game::Content::LoadResultsScreensData(Engine::Assets::Main());
    Engine::GameObject& screen = world().CreateGameObject("Screens");
    Engine::RectTransform::Ensure(screen).SetSizeDelta({720.0f, 1280.0f});
    hud = ZR::Game::Content::BuildCoinCounter(screen, data);
    panel = ZR::Game::Content::BuildLevelCompletePanel(screen, data, hud.Icon.Get());
    RunFrames(3);  // the tournament reaches its welcome phase
    phases.clear();
    coinsAtPhase.clear();
    StorageManager::Instance().SetCurrentLevel(4);
  }

  ZR::Game::UI::LevelCompleteController& Controller() { return *panel.Controller; }
  const ZR::Game::Data::LevelCompleteRewardData& Reward() {
    return ZR::Game::Data::GameConfig::Instance()->Settings.LevelCompleteReward;
  }
  void Open(bool i_VideoReady) {
    videos->loaded = i_VideoReady;
    panel.Root->SetActive(true);
  }
  bool Qualified() const {
    return std::find(phases.begin(), phases.end(), eGameCycleType::LobbyQualified) != phases.end();
  }
  // Frames until the tournament moves to the qualified lobby (a few seconds at most).
  bool RunUntilQualified() {
    return world().RunUntil([this] { return Qualified(); }, 600);
  }
  int Coins() const { return CoinManager::Instance().CoinCount(); }
  int Level() const { return StorageManager::Instance().CurrentLevel(); }

  std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
  GameCycleManager* cycle = nullptr;
  ZR::Game::Content::CoinCounterHud hud;
  ZR::Game::Content::LevelCompletePanel panel;
  std::vector<eGameCycleType> phases;
  std::vector<int> coinsAtPhase;
  int levelsCompleted = 0;
  Engine::Subscription phaseSubscription;
  Engine::Subscription completedSubscription;
};

TEST_F(ResultsLevelCompleteTest, OpeningShowsTheOffersOfTheConfiguredReward) {
  ASSERT_EQ(Reward().Simple, 50);
  ASSERT_EQ(Reward().RewardX, 3);
  for (const bool videoReady : {true, false}) {
    SCOPED_TRACE(videoReady ? "video ready" : "no video");
    panel.Root->SetActive(false);
    Open(videoReady);
    EXPECT_EQ(Controller().m_AdsMenu->activeSelf(), videoReady);
    EXPECT_EQ(Controller().m_NoAdsMenu->activeSelf(), !videoReady);
    EXPECT_FALSE(panel.Continue.IsVisible());
    EXPECT_EQ(panel.SimpleNoAdsPanel->Text(), "50");
    EXPECT_EQ(panel.SimpleAdsPanel->Text(), "Collect 50");
    EXPECT_EQ(panel.RewardPanel->Text(), "+150");
    EXPECT_EQ(Controller().m_TextX->text(), "+3");
    EXPECT_EQ(Controller().CoinCountReward(), 150);

    // The plain claim joins the video offer only after its delay.
    EXPECT_FALSE(panel.SimpleAdsPanel->gameObject().activeSelf());
    RunFrames(static_cast<int>((Reward().DelayToNoThanks - 0.1f) * 60.0f));
    EXPECT_FALSE(panel.SimpleAdsPanel->gameObject().activeSelf());
    RunFrames(10);
    EXPECT_TRUE(panel.SimpleAdsPanel->gameObject().activeSelf());
    EXPECT_EQ(panel.ClaimSimpleAds.IsVisible(), videoReady);
  }
}

TEST_F(ResultsLevelCompleteTest, APlainClaimGrantsOnceThenCompletesTheLevel) {
  Open(false);
  RunFrames(1);
  EXPECT_TRUE(panel.ClaimSimpleNoAds.Press());
  // Every other plain press is ignored, whichever button it comes from.
  panel.ClaimSimpleNoAds.Press();
  Controller().ClaimSimpleAdsDown();
  EXPECT_TRUE(Controller().NoThanksPressed());

  // Nothing moves on before the coins have landed.
  RunFrames(5);
  EXPECT_EQ(Level(), 4);
  EXPECT_FALSE(Qualified());

  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(coinsAtPhase.back(), 50) << "every coin landed before the tournament moved on";
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(levelsCompleted, 1);
  EXPECT_EQ(GameManager::Instance().GameState, ZandrelSDKSlim::eGameState::Finished);
  RunFrames(120);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(levelsCompleted, 1);
}

TEST_F(ResultsLevelCompleteTest, AWatchedVideoGrantsTheMultipliedReward) {
  Open(true);
  EXPECT_TRUE(panel.ClaimReward.Press());
  ASSERT_EQ(videos->placements, std::vector<std::string>{"RV_LevelComple"});
  videos->Close(true);
  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(coinsAtPhase.back(), 150);
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(levelsCompleted, 1);
}

TEST_F(ResultsLevelCompleteTest, AFailedVideoGrantsNothingAndLeavesBothClaimsOpen) {
  Open(true);
  panel.ClaimReward.Press();
  videos->Close(false);
  RunFrames(120);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Level(), 4);
  EXPECT_FALSE(Qualified());
  EXPECT_TRUE(Controller().m_AdsMenu->activeSelf());

  // The video can be tried again, and succeed.
  panel.ClaimReward.Press();
  videos->Close(true);
  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(coinsAtPhase.back(), 150);
}

TEST_F(ResultsLevelCompleteTest, ARoundIsPaidAndCountedOnlyOnceWhateverIsPressed) {
  // A plain claim during a video, then the video's reward, then the continue: one payment.
  Open(true);
  panel.ClaimReward.Press();
  RunFrames(120);  // the plain claim shows beside the video offer
  ASSERT_TRUE(panel.ClaimSimpleAds.Press());
  videos->Close(true);
  Controller().ContinueGame();
  ASSERT_TRUE(RunUntilQualified());
  RunFrames(120);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(levelsCompleted, 1);
  EXPECT_EQ(std::count(phases.begin(), phases.end(), eGameCycleType::LobbyQualified), 1);
}

TEST_F(ResultsLevelCompleteTest, AClaimOnAHiddenPanelDoesNothingAndTheOtherStaysOpen) {
  // With a video ready the no-video claim is hidden: pressing it (say from a shortcut) plays
  // nothing and completes nothing, and the video claim still works.
  Open(true);
  Controller().ClaimSimpleNoAdsDown();
  RunFrames(200);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Qualified());
  panel.ClaimReward.Press();
  videos->Close(true);
  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(coinsAtPhase.back(), 150);
}

TEST_F(ResultsLevelCompleteTest, ContinueMovesOnWithoutCoinsOrACompletedLevel) {
  Open(false);
  Controller().ContinueGame();
  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(levelsCompleted, 0);
  EXPECT_NE(GameManager::Instance().GameState, ZandrelSDKSlim::eGameState::Finished);
}

TEST_F(ResultsLevelCompleteTest, TheCoinsFlyIntoTheCounter) {
  Open(false);
  panel.ClaimSimpleNoAds.Press();
  RunFrames(20);
  EXPECT_GT(hud.Icon->gameObject().childCount(), 0u) << "the coins fly under the counter's icon";
  ASSERT_TRUE(RunUntilQualified());
  EXPECT_EQ(hud.Text->text(), "50");
}

}  // namespace
