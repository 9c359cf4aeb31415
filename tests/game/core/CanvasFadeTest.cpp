// The full-screen fade: where each fade ends and whether its object stays active, a fade that
// replaces a running one, and the faded game reset (dark before anything resets, clear after).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/CanvasFade.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::UI::CanvasFade;

class CanvasFadeTest : public GameTests::GameTestFixture {
 protected:
  // A fade of 0.5 s (30 frames) to `alpha` in red.
  void Configure(float alpha) {
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.ColorSchemesData.m_ColorSchemeDatas.resize(1);
    config->FadeData.Time = 0.5f;
    config->FadeData.Alpha = alpha;
    config->FadeData.Color = Engine::Color::red();
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
  }
  // The fade object past its start-up clearing.
  CanvasFade& Fade() {
    Engine::GameObject& object = world().CreateGameObject("Fade");
    m_Image = &object.AddComponent<Engine::Image>();
    CanvasFade& fade = object.AddComponent<CanvasFade>();
    RunFrames(60);
    return fade;
  }
  float Alpha() const { return m_Image->color().a; }
  bool Shown() const { return m_Image->gameObject().activeSelf(); }

  Engine::Image* m_Image = nullptr;
};

TEST_F(CanvasFadeTest, StartsDarkAndClearsItself) {
  Configure(0.8f);
  Engine::GameObject& object = world().CreateGameObject("Fade");
  m_Image = &object.AddComponent<Engine::Image>();
  object.AddComponent<CanvasFade>();
  RunFrames(1);
  EXPECT_EQ(m_Image->color(), Engine::Color::red()) << "full opacity in the fade's colour";
  RunFrames(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.8f) << "the clearing starts from the configured opacity";
  RunFrames(40);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(Shown());
}

TEST_F(CanvasFadeTest, EndValueAndActivity) {
  struct Case {
    float alpha;  // configured opacity
    float end;
    float finalAlpha;
    bool shown;
  };
  const Case cases[] = {
      {0.8f, 1.0f, 0.8f, true},   // a fade-in ends at the configured opacity
      {0.8f, 0.5f, 0.8f, true},   // anything above half of it is a fade-in
      {0.8f, 0.0f, 0.0f, false},  // a fade-out ends clear and hides the object
      {0.8f, 0.3f, 0.0f, false},  // below half is a fade-out, always to 0
      {1.0f, 1.0f, 1.0f, true},
      {0.4f, 1.0f, 0.4f, true},  // a light dim below 0.5 still fades in to itself
      {0.4f, 0.1f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("alpha " + std::to_string(c.alpha) + ", end " + std::to_string(c.end));
    RestartWorld();
    Configure(c.alpha);
    CanvasFade& fade = Fade();
    int calls = 0;
    fade.Fade(c.end, [&] { ++calls; });
    RunFrames(40);
    EXPECT_NEAR(Alpha(), c.finalAlpha, 1e-5f);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_Image->color().r, 1.0f) << "the configured colour";
  }
}

TEST_F(CanvasFadeTest, AFadeRequestedWhileAnotherRunsReplacesIt) {
  Configure(0.8f);
  CanvasFade& fade = Fade();
  std::vector<std::string> calls;
  fade.Fade(1.0f, [&] { calls.push_back("first"); });
  RunFrames(15);
  EXPECT_GT(Alpha(), 0.2f);
  EXPECT_LT(Alpha(), 0.8f);
  fade.Fade(1.0f, [&] { calls.push_back("second"); });
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the fade-in starts again from clear";
  RunFrames(20);
  EXPECT_LT(Alpha(), 0.8f) << "and takes its full time again";
  RunFrames(20);
  EXPECT_FLOAT_EQ(Alpha(), 0.8f);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// The reset happens behind a dark screen: the fade-in completes, one frame later everything
// resets, and the reset's own listener clears the screen again.
TEST_F(CanvasFadeTest, ResetGameDarkensFirstThenResetsThenClears) {
  Configure(0.8f);
  CanvasFade& fade = Fade();
  CreateManagers();
  ZR::Game::Managers::GameManager& session = ZR::Game::Managers::GameManager::Instance();
  session.m_CanvasFade = &fade;
  RunFrames(1);

  std::vector<float> alphaAtReset;
  ZandrelSDKSlim::GameManagerBase::OnGameReset.Add([&] { alphaAtReset.push_back(Alpha()); });
  session.ResetGame();
  EXPECT_TRUE(Shown());
  RunFrames(29);
  EXPECT_TRUE(alphaAtReset.empty()) << "not before the screen is dark";
  ASSERT_TRUE(world().RunUntil([&] { return !alphaAtReset.empty(); }, 10));
  EXPECT_EQ(alphaAtReset, std::vector<float>{0.8f});
  RunFrames(60);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(alphaAtReset.size(), 1u);
}

TEST_F(CanvasFadeTest, ResetGameDuringAFadeOutRestartsTheFadeInFromClear) {
  Configure(0.8f);
  CanvasFade& fade = Fade();
  CreateManagers();
  ZR::Game::Managers::GameManager& session = ZR::Game::Managers::GameManager::Instance();
  session.m_CanvasFade = &fade;
  fade.Fade(1.0f, {});
  RunFrames(40);
  fade.Fade(0.0f, {});
  RunFrames(10);
  ASSERT_GT(Alpha(), 0.0f);
  ASSERT_LT(Alpha(), 0.8f);

  int resets = 0;
  ZandrelSDKSlim::GameManagerBase::OnGameReset.Add([&] { ++resets; });
  session.ResetGame();
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  RunFrames(31);
  EXPECT_EQ(resets, 1);
  EXPECT_FLOAT_EQ(Alpha(), 0.8f);
}

// A fade object without its image cannot show anything; a reset waiting for it still happens.
TEST_F(CanvasFadeTest, WithoutAnImageTheResetStillHappens) {
  Configure(0.8f);
  CanvasFade& fade = world().CreateGameObject("Fade").AddComponent<CanvasFade>();
  CreateManagers();
  ZR::Game::Managers::GameManager::Instance().m_CanvasFade = &fade;
  RunFrames(5);
  int resets = 0;
  ZandrelSDKSlim::GameManagerBase::OnGameReset.Add([&] { ++resets; });
  ZR::Game::Managers::GameManager::Instance().ResetGame();
  RunFrames(1);
  EXPECT_EQ(resets, 1);
  int calls = 0;
  fade.Fade(1.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
