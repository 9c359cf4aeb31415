// The HUD coin counter as the content builds it: the total it shows, a pulse only for coins
// added, and at most one icon pop per short interval.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ResultsContent.h"
#include "game/core/GameManager.h"
#include "game/managers/CoinManager.h"
#include "game/ui/results/CoinCountText.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::CoinManager;

class CoinCountTextTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    CreateManagers();
    CoinManager::Instance().SetCoinCount(120);
    data = ZR::Game::Content::LoadResultsScreensData(Engine::Assets::Main());
    Engine::GameObject& screen = world().CreateGameObject("Hud");
    Engine::RectTransform::Ensure(screen).SetSizeDelta({720.0f, 1280.0f});
    hud = ZR::Game::Content::BuildCoinCounter(screen, data);
    RunFrames(1);
  }

  float Scale() const { return hud.Counter->transform().localScale().x; }
  // The largest scale the counter reaches over the next frames.
  float PeakScale(int i_Frames) {
    float peak = Scale();
    for (int i = 0; i < i_Frames; ++i) {
      RunFrames(1);
      peak = std::max(peak, Scale());
    }
    return peak;
  }
  size_t Pops() const { return hud.Icon->gameObject().childCount(); }

  ZR::Game::UI::ResultsScreensData data;
  ZR::Game::Content::CoinCounterHud hud;
};

TEST_F(CoinCountTextTest, ShowsTheStoredTotalAndPulsesOnlyForCoinsAdded) {
  ASSERT_TRUE(hud.Counter);
  EXPECT_EQ(hud.Text->text(), "120");

  // Refreshes and take-backs change the number without a pulse.
  CoinManager::Instance().SetCoinCount(200);
  hud.Counter->Refresh();
  EXPECT_EQ(hud.Text->text(), "200");
  CoinManager::Instance().AddCoin(-1);
  EXPECT_EQ(hud.Text->text(), "199");
  ZR::Game::Managers::GameManager::Instance().ResetGame();
  EXPECT_FLOAT_EQ(PeakScale(20), 1.0f);
  EXPECT_EQ(Pops(), 0u);

  CoinManager::Instance().AddCoin(6);
  EXPECT_EQ(hud.Text->text(), "205");
  EXPECT_NEAR(PeakScale(30), data.CoinCounter.Animation.Scale, 0.05f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the pulse ends back at its size";
}

TEST_F(CoinCountTextTest, AGameResetShowsTheStoredTotal) {
  CoinManager::Instance().SetCoinCount(7);
  ZR::Game::Managers::GameManager::Instance().ResetGame();
  RunFrames(5);
  EXPECT_EQ(hud.Text->text(), "7");
}

TEST_F(CoinCountTextTest, PickupsCloserThanTheIntervalMakeOnePop) {
  ASSERT_FLOAT_EQ(data.CoinCounter.IconPop.MaxTimeSpawn, 0.075f);
  CoinManager::Instance().AddCoin(6);
  EXPECT_EQ(Pops(), 1u) << "the first pickup pops at once";
  RunFrames(2);  // 0.033 s later
  CoinManager::Instance().AddCoin(6);
  EXPECT_EQ(Pops(), 1u);
  RunFrames(3);  // 0.083 s after the first pop
  CoinManager::Instance().AddCoin(6);
  EXPECT_EQ(Pops(), 2u);
  // Pops clear themselves away.
  RunFrames(60);
  EXPECT_EQ(Pops(), 0u);
}

TEST_F(CoinCountTextTest, ADisabledCounterStopsFollowingTheCoins) {
  hud.Counter->SetEnabled(false);
  CoinManager::Instance().AddCoin(30);
  EXPECT_EQ(hud.Text->text(), "120");
  hud.Counter->SetEnabled(true);
  EXPECT_EQ(hud.Text->text(), "150");
}

}  // namespace
