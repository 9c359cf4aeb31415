// The world camera through a played tournament: during a race (framed by the race's content) it
// stays behind and above the player's runner as the runner strides on (the body, which leaves the
// character's root behind), looking the way the track runs; back in the lobby it frames the lobby
// from its viewpoint again.
#include <gtest/gtest.h>

#include "app/SessionWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/characters/SkinBase.h"
#include "game/content/RunningContent.h"
#include "game/content/SceneCamera.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/tournament/GameCycleManager.h"

namespace {

using Engine::Vector3;
using ZR::Game::Content::SceneCamera;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

TEST(SceneCameraTest, FollowsThePlayersRunnerFromBehindAndAboveThenReturnsToTheLobby) {
  GlyphGauntlet::SessionOptions options;
  options.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Seed = 2;
  GlyphGauntlet::SessionWorld session(options, GlyphGauntlet::SessionWorld::Play{});
  Engine::World& world = session.world();
  Engine::Camera* camera = session.handles().WorldCamera.Get();
  ASSERT_NE(camera, nullptr);
  auto* rig = camera->gameObject().GetComponent<SceneCamera>();
  ASSERT_NE(rig, nullptr);
  const SceneCamera::Settings settings;
  const ZR::Game::Content::RunningFraming framing;

  // Until the player's runner has taken three stones.
  ZR::Game::MiniGames::Road* road = nullptr;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        auto* race = world.FindObjectOfType<ZR::Game::MiniGames::MiniGameRunning>();
        road = race != nullptr ? race->PlayerRoad() : nullptr;
        return road != nullptr && road->StepIndex() >= 3;
      },
      60 * 120));
  world.RunUntil([] { return false; }, 30);  // half a second for the camera to settle
  EXPECT_EQ(rig->Framing(), SceneCamera::eFraming::MiniGame);
  const ZR::Game::Characters::SkinBase* skin = road->Character()->Skin();
  ASSERT_NE(skin, nullptr);
  const Vector3 body = skin->Animator() != nullptr ? skin->Animator()->transform().position()
                                                   : skin->transform().position();
  Vector3 ahead = road->transform().forward();
  ahead.y = 0.0f;
  ahead = ahead.normalized();
  const Vector3 eye = camera->transform().position();
  const Vector3 toBody = body - eye;
  EXPECT_NEAR(Vector3::Dot(toBody, ahead), framing.FollowDistance, 1.5f)
      << "behind the runner by the follow distance, wherever it has got to";
  EXPECT_NEAR(eye.y - body.y, framing.FollowHeight, 1.0f);
  EXPECT_GT(Vector3::Dot(camera->transform().forward(), ahead), 0.7f) << "looking down the track";

  ASSERT_TRUE(world.RunUntil(
      [] {
        return ZR::Game::Managers::GameCycleManager::Instance().GameCycleType() ==
               eGameCycleType::LobbyQualified;
      },
      60 * 60));
  world.RunUntil([] { return false; }, 2);
  EXPECT_EQ(rig->Framing(), SceneCamera::eFraming::Lobby);
  EXPECT_LT(Vector3::Distance(camera->transform().position(), settings.LobbyPosition), 0.01f)
      << "a cut back to the lobby's viewpoint, not a flight";
}

}  // namespace
