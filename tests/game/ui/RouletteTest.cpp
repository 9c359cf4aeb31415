// The mini-game roulette: how many icons a strip holds, the decoys around the drawn mini-game,
// and a whole run through the frame loop (layout, timing, one announcement, none after an early
// close).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreensContent.h"
#include "game/core/GameConfig.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/roulette/MiniGameIcon.h"
#include "game/ui/roulette/MiniGamesSearchController.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::UI::MiniGameIcon;
using ZR::Game::UI::MiniGamesSearchController;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// Tests the roulette in two layers. The icon count and the order of the strip are static
// functions, checked directly with chosen numbers and seeds. The whole run needs the fixture,
// which wires a controller to a strip under an inactive screen; activating the screen starts the
// run, and a listener records when the end is announced and where the strip stood. This list
// serves as the pool of mini-games in both layers.
const std::vector<eMiniGameType> k_AllFive = {eMiniGameType::Running, eMiniGameType::PistolDuel,
                                              eMiniGameType::MagicDuel, eMiniGameType::Climbing,
                                              eMiniGameType::BalloonsWar};

TEST(RouletteIconCount, EnoughForTheNominalSpeedAndNeverBelowTwo) {
  struct Case {
    float velocity, seconds, spacing;
    int expected;
  };
  // The count is velocity * seconds / spacing, rounded, with a floor of two: 4224 * 2.5 / 880 = 12
  // and 1232 * 2.5 / 880 = 3.5, which gives 4. The first row comes to only 0.28 and is raised to
  // 2, and a spacing of zero yields the floor as well.
  const Case cases[] = {
      {100.0f, 2.5f, 880.0f, 2},    // less than one spacing over the run
      {0.0f, 2.5f, 880.0f, 2},      // no speed at all
      {4224.0f, 2.5f, 880.0f, 12},  // exactly twelve spacings
      {1232.0f, 2.5f, 880.0f, 4},   // 3.5 rounds to the even neighbour
      {4224.0f, 2.5f, 0.0f, 2},     // a degenerate window
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiniGamesSearchController::IconCount(c.velocity, c.seconds, c.spacing), c.expected)
        << c.velocity << " x " << c.seconds << " / " << c.spacing;
  }
}

TEST(RouletteStripTypes, DrawnFirstNoNeighbourRepeatsAndThePoolCyclesThrough) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Engine::Random::InitState(seed);
    // Taking the seed modulo five gives each mini-game 40 of the 200 seeds as the drawn one.
    const eMiniGameType drawn = k_AllFive[seed % k_AllFive.size()];
    const auto types = MiniGamesSearchController::StripTypes(12, drawn, k_AllFive);
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[0], drawn) << "seed " << seed;
    for (size_t i = 1; i < types.size(); ++i) {
      EXPECT_NE(types[i], types[i - 1]) << "seed " << seed << ", icons " << i - 1 << " and " << i;
    }
    // Every mini-game shows once before any shows again.
    for (size_t start : {size_t{0}, size_t{5}}) {
      // The two blocks cover icons 0 to 4 and 5 to 9. Icons 10 and 11 begin a third, incomplete
      // round, so only the neighbour check applies to them.
      const std::set<eMiniGameType> block(types.begin() + static_cast<long>(start),
                                          types.begin() + static_cast<long>(start + 5));
      EXPECT_EQ(block.size(), 5u) << "seed " << seed << ", icons from " << start;
    }
  }
}

TEST(RouletteStripTypes, DrawnGameOutsideThePoolAndAnEmptyPool) {
  Engine::Random::InitState(7);
  // With a pool of two and no equal neighbours, the duels have to alternate after the drawn game,
  // which is not in the pool and appears only at the front.
  const std::vector<eMiniGameType> duels = {eMiniGameType::PistolDuel, eMiniGameType::MagicDuel};
  const auto types = MiniGamesSearchController::StripTypes(8, eMiniGameType::Climbing, duels);
  EXPECT_EQ(types[0], eMiniGameType::Climbing);
  for (size_t i = 1; i < types.size(); ++i) {
    EXPECT_TRUE(types[i] == eMiniGameType::PistolDuel || types[i] == eMiniGameType::MagicDuel);
    EXPECT_NE(types[i], types[i - 1]);
  }

  // An empty pool still fills the strip: every decoy falls back to Running, and the rule against
  // equal neighbours no longer holds.
  const auto decoys = MiniGamesSearchController::StripTypes(4, eMiniGameType::BalloonsWar, {});
  EXPECT_EQ(decoys, (std::vector<eMiniGameType>{eMiniGameType::BalloonsWar, eMiniGameType::Running,
                                                eMiniGameType::Running, eMiniGameType::Running}));
}

class RouletteRunTest : public GameTests::GameTestFixture {
 protected:
  // The order matters: the configuration is installed before the manager that works with it is
  // created, and the controller is set up completely while its screen is inactive.
  void SetUp() override {
    GameTestFixture::SetUp();
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.ColorSchemesData.m_ColorSchemeDatas.resize(1);
    config->Settings.Lobby.TimeSearchMiniGame = 1.0f;
    config->Settings.MiniGames.MiniGames = k_AllFive;
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));

    games =
        &world().CreateGameObject("MiniGames").AddComponent<ZR::Game::Managers::MiniGamesManager>();
    // Fixes the drawn mini-game, so that the tests know which icon has to come first.
    games->SetClimbing();

    // A 640-wide window with 240-wide icons: spacing 880; 4400 units/s over 1 s make 5 icons.
    screen = &world().CreateGameObject("Roulette");
    // The screen stays off so that adding the controller does not start a run; each test starts it
    // by activating the screen.
    screen->SetActive(false);
    Engine::GameObject& strip = world().CreateGameObject("Strip", screen);
    stripRect = &Engine::RectTransform::Ensure(strip);
    stripRect->SetSizeDelta({640.0f, 280.0f});
    stripRect->SetAnchoredPosition({0.0f, 30.0f});
    controller = &screen->AddComponent<MiniGamesSearchController>();
    controller->m_Root = stripRect;
    controller->m_FirstDelay = 0.1f;
    controller->m_LastDelay = 0.2f;
    controller->m_Velocity = 4400.0f;
    // A main run that starts slowly, so that the first frame barely moves the strip.
    controller->m_MoveData = {100.0f, Engine::Tweening::Ease::InCubic, 0.2f,
                              Engine::Tweening::Ease::OutBack};
    ZR::Game::UI::RouletteData icons;
    for (eMiniGameType type : k_AllFive)
      icons.Icons.push_back({type, "icon", Engine::Color::white()});
    controller->m_PrefabsData.MiniGameIcon = ZR::Game::UI::ScreensContent::IconPrefab(icons);
    // The position is copied at the moment of the announcement, so later movement of the strip
    // cannot affect the check.
    subscription = MiniGamesSearchController::AnimationCompletedListeners.Subscribe([this] {
      completions.push_back(Engine::Time::time());
      stripAtCompletion = stripRect->anchoredPosition();
    });
  }

  std::vector<MiniGameIcon*> Icons() const {
    return stripRect->gameObject().GetComponentsInChildren<MiniGameIcon>(true);
  }

  ZR::Game::Managers::MiniGamesManager* games = nullptr;
  Engine::GameObject* screen = nullptr;
  Engine::RectTransform* stripRect = nullptr;
  MiniGamesSearchController* controller = nullptr;
  std::vector<float> completions;
  Engine::Vector2 stripAtCompletion{};
  Engine::Subscription subscription;
};

TEST_F(RouletteRunTest, BuildsTheStripRunsItBackToTheDrawnGameAndAnnouncesOnce) {
  screen->SetActive(true);
  const float opened = Engine::Time::time();
  // The first delay of 0.1 s is six frames at 60 per second. The checks that follow look at the
  // strip just as its run begins.
  RunFrames(2 + 6);  // two frames, then the first delay
  const std::vector<MiniGameIcon*> icons = Icons();
  ASSERT_EQ(icons.size(), 5u);
  EXPECT_EQ(icons[0]->MiniGameType(), eMiniGameType::Climbing) << "the drawn mini-game first";
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_FLOAT_EQ(icons[i]->Self->anchoredPosition().x, 880.0f * static_cast<float>(i));
    if (i > 0) {
      EXPECT_NE(icons[i]->MiniGameType(), icons[i - 1]->MiniGameType());
    }
  }
  // Four spacings, half the window and half an icon make -3960. The last icon, at 3520 on the
  // strip, then sits at -440, and its right edge at -440 + 120 = -320 touches the window's left
  // edge. The small tolerance allows for the slow start of the run.
  EXPECT_NEAR(stripRect->anchoredPosition().x, -(880.0f * 4.0f) - 320.0f - 120.0f, 0.1f)
      << "the last icon waits just outside the window";
  EXPECT_FLOAT_EQ(stripRect->anchoredPosition().y, 30.0f);

  // Two more seconds go well past the end of the run, so a second announcement would be counted
  // too.
  RunFrames(120);
  ASSERT_EQ(completions.size(), 1u);
  // Two frames, the first delay, the run, the settle and the last pause.
  EXPECT_NEAR(completions[0] - opened, 2.0f / 60.0f + 0.1f + 1.0f + 0.2f + 0.2f, 2.5f / 60.0f);
  EXPECT_NEAR(stripAtCompletion.x, 0.0f, 1e-3f) << "icon 0 sits in the window";

  // Opening again builds a fresh strip instead of adding to the old one.
  screen->SetActive(false);
  screen->SetActive(true);
  // Ten frames cover the two opening frames and the first delay, by which time the new strip is
  // built; leftovers of the old one would raise the count above five.
  RunFrames(10);
  EXPECT_EQ(Icons().size(), 5u);
}

TEST_F(RouletteRunTest, ARouletteClosedEarlyNeverAnnounces) {
  screen->SetActive(true);
  // Half a second in, the strip is in the middle of its one-second main run. About one second
  // would be left, so the three seconds after closing would reveal a late announcement.
  RunFrames(30);
  screen->SetActive(false);
  RunFrames(180);
  EXPECT_TRUE(completions.empty());
}

}  // namespace
