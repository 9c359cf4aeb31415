// The scene's touches as the shipped settings build them: the welcome screen's start caption
// pulses while the screen's own fades still show, confetti falls in view of the camera while a won
// round's result shows and is gone at the qualification, and coins spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UtilitiesContent.h"
#include "game/tournament/GameCycleManager.h"
#include "game/utilities/DynamicCanvasScaler.h"
#include "game/utilities/GameWinParticle.h"
#include "game/utilities/Spinner.h"
#include "game/utilities/TextBlinker.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using ZR::Game::Content::UtilitiesContent;
using ZR::Game::Content::UtilitiesData;
using ZR::Game::Content::UtilitiesHandles;
using ZR::Game::Content::UtilitiesTargets;
using ZR::Game::Managers::GameCycleManager;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

// Both tests build their content from the values Shipped returns, so a change to the shipped
// settings can move the colours, counts and timings checked here.
class UtilitiesContentTest : public GameTests::GameTestFixture {
 protected:
  UtilitiesData Shipped() { return UtilitiesContent::LoadData(Engine::Assets::Main()); }
};

// Covers both directions of the settings parser: the real asset loads without a logged problem,
// and a broken one throws an AssetError that says where the bad value sits.
TEST_F(UtilitiesContentTest, ShippedValuesLoadAndABadValueNamesItsPath) {
  const UtilitiesData data = Shipped();
  // The streamed message is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  EXPECT_EQ(data.TapToStartBlink.Element, "TapHint");
  EXPECT_FALSE(data.Confetti.Colors.empty());
  // Each text spoils one value: a zero duration, a zero particle limit, and a string where a
  // number belongs.
  for (const char* bad :
       {R"({"TapToStartBlink": {"Duration": 0}})", R"({"Confetti": {"MaxParticles": 0}})",
        R"({"CanvasAspects": {"MaxAspect": "wide"}})"}) {
    try {
      (void)Engine::ParseAsset<UtilitiesData>(bad, UtilitiesData::kAssetPath);
      // ADD_FAILURE does not end the test, so the remaining texts are still tried after one is
      // wrongly accepted.
      ADD_FAILURE() << bad << " was accepted";
    } catch (const Engine::AssetError& error) {
      // The slash after the colon matters: the message must go on from the file's name to a path
      // inside the JSON, not merely name the file.
      EXPECT_NE(std::string(error.what()).find("ui/utilities.json:/"), std::string::npos)
          << error.what();
    }
  }
}

TEST_F(UtilitiesContentTest, TheStartCaptionPulsesAndStillFadesWithItsScreen) {
  CreateManagers();
  GameObject& canvas = world().CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  const ZR::Game::Content::ScreensHandles screens = ZR::Game::Content::ScreensContent::Build(
      canvas.transform(), ZR::Game::Content::ScreensContent::LoadData(Engine::Assets::Main()));
  // Only the targets this test needs are set; WorldCamera stays unset here, as Screens and
  // CanvasScaler do in the confetti test.
  UtilitiesTargets targets;
  targets.Screens = &screens;
  targets.CanvasScaler = &scaler;
  const UtilitiesHandles handles = UtilitiesContent::Build(targets, Shipped());
  // These must be fatal checks, because the caption is reached through TapToStartBlink right
  // below.
  ASSERT_TRUE(handles.TapToStartBlink);
  ASSERT_TRUE(handles.CanvasScaler);
  Engine::Text& caption = *handles.TapToStartBlink->Text;
  EXPECT_EQ(caption.text(), "TAP TO START");

  // The welcome screen opens at the start of the game; its caption fades in from nothing.
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyWelcome);
  RunFrames(2);
  ASSERT_TRUE(caption.isActiveAndEnabled());
  EXPECT_LT(caption.color().a, 0.2f) << "the screen's fade-in shows over the pulse";
  // Sixty frames let the fade-in finish, so the sampling below sees full alpha and only the
  // pulse's change of colour.
  RunFrames(60);
  // The extremes start at the opposite ends of the range, so the first sample replaces them. Blue
  // is the channel to watch, since it is high in white and low in a warm colour.
  float least = 1.0f, most = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    EXPECT_FLOAT_EQ(caption.color().a, 1.0f);
    least = std::min(least, caption.color().b);
    most = std::max(most, caption.color().b);
  }
  EXPECT_LT(least, 0.45f) << "it reaches the pulse's warm colour";
  EXPECT_GT(most, 0.9f) << "and comes back to white";

  // Leaving the welcome screen: its fade-out still shows, then the pulse stops with the screen.
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbySearch);
  // Five frames land in the middle of the fade-out: alpha has already dropped, which shows that
  // the pulse does not hold it at 1.
  RunFrames(5);
  EXPECT_LT(caption.color().a, 0.9f);
  RunFrames(60);
  EXPECT_FALSE(handles.TapToStartBlink->IsPlaying());
}

TEST_F(UtilitiesContentTest, ConfettiFallsInViewWhileAWonRoundShowsAndCoinsSpin) {
  GameObject& cameraObject = world().CreateGameObject("Main Camera");
  // The camera stands above and in front of the origin and looks down along negative z; the
  // in-view counts below depend on this pose and the field of view.
  cameraObject.transform().SetPosition({0.0f, 9.0f, 11.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, -8.0f});
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetMainCamera(true);
  camera.SetFieldOfView(55.0f);
  UtilitiesTargets targets;
  targets.WorldCamera = &cameraObject;
  const UtilitiesData data = Shipped();
  const UtilitiesHandles handles = UtilitiesContent::Build(targets, data);
  // One particle object per colour. The colour check below indexes Colors by a handle's position,
  // so a mismatch has to stop the test here.
  ASSERT_EQ(handles.Confetti.size(), data.Confetti.Colors.size());

  auto particlesOf = [](const Engine::Ref<ZR::Game::Objects::GameWinParticle>& i_Win) {
    return i_Win->Particle.Get();
  };
  // Nothing has been raised yet, so half a minute's worth of waiting is not needed: thirty frames
  // without a particle show that building alone starts nothing.
  RunFrames(30);
  for (const auto& win : handles.Confetti) EXPECT_EQ(particlesOf(win)->particleCount(), 0);

  GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGameWin);
  RunFrames(90);
  int inView = 0, total = 0;
  for (const auto& win : handles.Confetti) {
    const Engine::ParticleSystem& particles = *particlesOf(win);
    // The loop variable is a reference into the vector, so its address minus data() is its index;
    // iterating by copy would break this.
    EXPECT_EQ(particles.settings().startColor,
              data.Confetti.Colors[static_cast<size_t>(&win - handles.Confetti.data())]);
    for (int i = 0; i < particles.particleCount(); ++i) {
      // In viewport space x and y run from 0 to 1 across the picture, and z must be positive or
      // the point lies behind the camera.
      const Engine::Vector3 v = camera.WorldToViewportPoint(particles.worldPosition(i));
      ++total;
      if (v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) ++inView;
    }
  }
  EXPECT_GT(total, 50);
  // The product is taken before the integer division: with 51 particles the bound is 153 / 4 = 38,
  // so at least 39 must be in view.
  EXPECT_GT(inView, total * 3 / 4) << "most of the confetti is on screen";

  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  RunFrames(1);
  for (const auto& win : handles.Confetti) {
    EXPECT_FALSE(particlesOf(win)->isPlaying());
    // A count of zero after a single frame means the live particles are removed at once, not left
    // to fall to their end.
    EXPECT_EQ(particlesOf(win)->particleCount(), 0);
  }

  // A flying coin's template spins as it flies; no template stays none.
  const Engine::Prefab coin = UtilitiesContent::Spinning(
      Engine::Prefab("Coin", [](GameObject& i_Root) { Engine::RectTransform::Ensure(i_Root); }),
      data.CoinSpin.FlyingCoin);
  GameObject& flying = world().Instantiate(coin);
  ASSERT_NE(flying.GetComponent<ZR::Game::Objects::Spinner>(), nullptr);
  EXPECT_FLOAT_EQ(flying.GetComponent<ZR::Game::Objects::Spinner>()->Speed,
                  data.CoinSpin.FlyingCoin);
  // The template's own setup must still run beside the added Spinner, and the RectTransform it
  // ensures is the proof.
  EXPECT_NE(flying.GetComponent<Engine::RectTransform>(), nullptr);
  EXPECT_FALSE(UtilitiesContent::Spinning({}, 1.0f));
}

}  // namespace
