// The flying coins of a claim, through the frame loop: how a claim is split between the icons,
// that the icons credit exactly the claim before the claim completes, that an inactive panel does
// nothing, and that a game reset destroys icons in flight without crediting them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/managers/CoinManager.h"
#include "game/ui/results/ClaimPanel.h"
#include "game/ui/results/CoinEarnIcon.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::CoinManager;
using ZR::Game::UI::ClaimPanel;
using ZR::Game::UI::CoinEarnIcon;

// A claim button and the coin counter's icon 500 pixels above it.
class CoinEarnTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    CreateManagers();
    Engine::GameObject& screen = world().CreateGameObject("Screen");
    Engine::RectTransform::Ensure(screen).SetSizeDelta({720.0f, 1280.0f});
    Engine::GameObject& icon = world().CreateGameObject("CoinIcon", &screen);
    Engine::RectTransform::Ensure(icon).SetAnchoredPosition({0.0f, 500.0f});
    target = &icon;
    Engine::GameObject& button = world().CreateGameObject("Claim", &screen);
    Engine::RectTransform::Ensure(button).SetAnchoredPosition({0.0f, 0.0f});
    panel = &button.AddComponent<ClaimPanel>();
    panel->m_CoinEarnPrefab = Engine::Prefab("Coin", [](Engine::GameObject& root) {
      Engine::RectTransform::Ensure(root).SetSizeDelta({40.0f, 40.0f});
      root.AddComponent<CoinEarnIcon>();
    });
    panel->m_SpawnPosition = &button.transform();
    panel->m_CoinEarnTargetPosition = &icon.transform();
    subscription = CoinManager::Instance().CoinPickUpListeners.Subscribe(
        [this](int, int i_Added) { credits.push_back(i_Added); });
  }

  ZR::Game::Data::ClaimAnimationV4Data& Flight() {
    return ZR::Game::Data::GameConfig::Instance()->Settings.ClaimAnimationV4;
  }

  void Claim(int i_Coins) {
    panel->StartEarnAnimation(i_Coins, [this] {
      completions += 1;
      totalAtCompletion = CoinManager::Instance().CoinCount();
    });
  }

  Engine::GameObject* target = nullptr;
  ClaimPanel* panel = nullptr;
  std::vector<int> credits;
  int completions = 0;
  int totalAtCompletion = -1;
  Engine::Subscription subscription;
};

TEST_F(CoinEarnTest, EachIconCarriesItsShareAndTheIconsAddUpToTheClaim) {
  struct Case {
    int coins;
    int spawnCount;
    std::vector<int> credits;
  };
  const Case cases[] = {
      {50, 8, {6, 6, 6, 6, 6, 6, 6, 8}},
      {7, 3, {2, 2, 3}},
      {5, 2, {2, 3}},            // 2.5 rounds to the even 2
      {3, 5, {1, 1, 1, 1, -1}},  // the last icon takes back what the others overpaid
      {150, 10, std::vector<int>(10, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins over " << c.spawnCount << " icons");
    credits.clear();
    completions = 0;
    CoinManager::Instance().SetCoinCount(0);
    Flight().SpawnCount = c.spawnCount;
    Flight().DelayAfterEarn = 0.0f;  // the completion follows the last landing closely

    Claim(c.coins);
    ASSERT_TRUE(world().RunUntil([&] { return completions > 0; }, 600));
    EXPECT_EQ(credits, c.credits);
    EXPECT_EQ(totalAtCompletion, c.coins);
    EXPECT_EQ(target->childCount(), 0u) << "every icon goes once it has landed";
    RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CoinManager::Instance().CoinCount(), c.coins);
  }
}

TEST_F(CoinEarnTest, TheFlightTakesTheDurationItAnnounces) {
  Flight().SpawnCount = 1;
  Flight().DelayAfterEarn = 0.0f;
  Claim(10);
  CoinEarnIcon* icon = target->GetChild(0)->GetComponent<CoinEarnIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->CoinCost(), 10);
  // The icon pops up from nothing where the button is.
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.0f);
  EXPECT_NEAR(icon->RootRectTransform().anchoredPosition().y, -500.0f, 0.01f);

  const auto& f = Flight();
  const float hopTop = -500.0f + f.MoveUp;
  const float expected =
      f.TimeScaleStart + f.MoveUpTime + f.TimeScaleMin + std::abs(hopTop) / f.VelocityToEarn;
  const float frame = world().HeadlessFrameSeconds();
  RunFrames(static_cast<int>(expected / frame) - 2);
  EXPECT_TRUE(credits.empty()) << "landed early";
  RunFrames(4);
  EXPECT_EQ(credits, std::vector<int>{10});
  RunFrames(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(CoinEarnTest, AnInactivePanelSendsNothingAndNeverCompletes) {
  Flight().SpawnCount = 4;
  panel->gameObject().SetActive(false);
  Claim(50);
  RunFrames(300);
  EXPECT_EQ(target->childCount(), 0u);
  EXPECT_TRUE(credits.empty());
  EXPECT_EQ(completions, 0);
}

TEST_F(CoinEarnTest, IconsInFlightAtAGameResetAreDestroyedAndCreditNothing) {
  Flight().SpawnCount = 10;
  Flight().DelaySpawn = 0.05f;
  Claim(100);
  // Some icons out, none landed yet.
  RunFrames(6);
  ASSERT_GT(target->childCount(), 0u);
  ASSERT_TRUE(credits.empty());

  ZR::Game::Managers::GameManager::Instance().ResetGame();
  RunFrames(300);
  EXPECT_EQ(target->childCount(), 0u);
  EXPECT_TRUE(credits.empty());
  EXPECT_EQ(CoinManager::Instance().CoinCount(), 0);
  EXPECT_EQ(completions, 0) << "a claim cut short by the reset must not complete";
}

TEST_F(CoinEarnTest, WithoutIconsToCarryThemTheCoinsStillArrive) {
  struct Case {
    const char* what;
    int spawnCount;
    bool prefab;
  };
  for (const Case c : {Case{"no icons configured", 0, true}, Case{"no template", 5, false}}) {
    SCOPED_TRACE(c.what);
    credits.clear();
    completions = 0;
    CoinManager::Instance().SetCoinCount(0);
    Flight().SpawnCount = c.spawnCount;
    if (!c.prefab) panel->m_CoinEarnPrefab = Engine::Prefab();
    Claim(50);
    ASSERT_TRUE(world().RunUntil([&] { return completions > 0; }, 600));
    EXPECT_EQ(totalAtCompletion, 50);
  }
}

TEST_F(CoinEarnTest, TheDirectFlightsCreditOnArrival) {
  // Spawned by hand, as other screens of the framework do, one icon per flight form.
  auto spawn = [this] {
    Engine::GameObject& object =
        world().Instantiate(panel->m_CoinEarnPrefab, target, Engine::Vector3{0.0f, 0.0f, 0.0f},
                            Engine::Quaternion::identity());
    return object.GetComponent<CoinEarnIcon>();
  };

  // The straight flight runs on real time: a paused game does not hold it up.
  Engine::Time::SetTimeScale(0.0f);
  spawn()->Init(5, 0.5f);
  RunFrames(27);
  EXPECT_TRUE(credits.empty());
  RunFrames(6);
  EXPECT_EQ(credits, std::vector<int>{5});
  Engine::Time::SetTimeScale(1.0f);

  // The scattered flight first jumps to a point within its radius, then grows, waits and flies.
  CoinEarnIcon* icon = spawn();
  const Engine::Vector2 start = icon->RootRectTransform().anchoredPosition();
  icon->Init(3, 0.2f, 0.1f, 0.3f, 50.0f, Engine::Tweening::Ease::Linear);
  EXPECT_LE((icon->RootRectTransform().anchoredPosition() - start).magnitude(), 50.0f + 1e-3f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.0f);
  RunFrames(33);  // 0.55 s of 0.6 s
  EXPECT_EQ(credits.size(), 1u);
  RunFrames(6);
  EXPECT_EQ(credits, (std::vector<int>{5, 3}));
  RunFrames(1);
  EXPECT_EQ(target->childCount(), 0u);
}

}  // namespace
