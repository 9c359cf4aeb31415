// The shared gesture sign and pistol: the sign's show and hide (at once, animated, one stopping
// the other, stopped with the sign), its use, its tutorial highlight and its picture; the gun's
// muzzle with and without a muzzle node.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/minigames/shared/GestureSign.h"
#include "game/minigames/shared/Pistol.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Objects::GestureSign;
using ZR::Game::Objects::Pistol;
using eType = ZR::Game::Data::GestureType::eType;
using Ease = Engine::Tweening::Ease;

// Each test gets a fresh sign whose graphic, effect, mask and picture are separate child objects,
// so every outcome can be read from the scene: the graphic's scale tells shown from hidden, and
// the active flags tell used and highlighted. Tests call the sign, run whole frames to let its
// timings pass, then read those objects back. The pistol test shares only the world.
class GestureSignTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    Engine::GameObject& root = world().CreateGameObject("Sign");
    sign = &root.AddComponent<GestureSign>();
    graphic = &world().CreateGameObject("Graphic", &root).transform();
    sign->SetGraphicRoot(graphic);
    // Show over 0.2 s after 0.1 s, hide over 0.1 s.
    sign->SetAnimations({0.2f, Ease::Linear, 0.1f}, {0.1f, Ease::Linear, 0.0f});
    effect = &world().CreateGameObject("Effect", &root);
    // The effect must start inactive, because the sign counts as used while this object's own flag
    // is on.
    effect->SetActive(false);
    sign->SetActivateEffect(effect);
    mask = &world().CreateGameObject("Mask", &root);
    mask->SetActive(false);
    sign->SetTutorialMask(mask);
    auto& renderer = world()
                         .CreateGameObject("Picture", &graphic->gameObject())
                         .AddComponent<Engine::MeshRenderer>();
    // The picture test reads the texture back from this material, so the renderer needs one before
    // a gesture type is set.
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>("GestureSign"));
    sign->SetMainRenderer(&renderer);
    RunFrames(1);
  }

  float Scale() const { return graphic->localScale().x; }
  // Frames of 1/60 s.
  void Wait(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  GestureSign* sign = nullptr;
  Engine::Transform* graphic = nullptr;
  Engine::GameObject* effect = nullptr;
  Engine::GameObject* mask = nullptr;
};

TEST_F(GestureSignTest, ShowAndHideScaleAtOnceOrWithTheirAnimationAndEachStopsTheOther) {
  // Hiding first puts the scale at 0, so the 1 after the show can't be a leftover of the starting
  // scale.
  sign->Hide(false);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  sign->Show(false);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  sign->Hide(false);
  sign->Show(true);
  Wait(0.05f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the show waits for its delay";
  // 12 frames, or 0.2 s, have now passed: 0.1 s of delay and half of the 0.2 s growth, so the
  // scale is near 0.5. The wide bounds tolerate a frame either way.
  Wait(0.15f);
  EXPECT_GT(Scale(), 0.2f);
  EXPECT_LT(Scale(), 0.8f);
  // A hide during the show stops it: the sign ends hidden, never grown back.
  sign->Hide(true);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);

  sign->Show(true);
  sign->Hide(false);
  // Delay and growth take 0.3 s together, so a show that survived the hide would have reached 1 by
  // now.
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f) << "an immediate hide stops the running show";

  // A disabled sign stops its animation where it stands.
  sign->Show(true);
  Wait(0.2f);
  const float partway = Scale();
  sign->SetEnabled(false);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Scale(), partway);
}

TEST_F(GestureSignTest, ActivatingHidesTheSignAndMarksItUsedThroughItsEffect) {
  sign->Show(false);
  EXPECT_FALSE(sign->IsWasActivate());
  sign->Activate();
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(sign->IsWasActivate());
  Wait(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // Used means the effect itself is on, whatever its parents do.
  sign->gameObject().SetActive(false);
  EXPECT_TRUE(sign->IsWasActivate());
  // The used state is not remembered separately: switching the effect off makes the sign unused
  // again.
  effect->SetActive(false);
  EXPECT_FALSE(sign->IsWasActivate());
}

TEST_F(GestureSignTest, TheTutorialMaskHidesAfterItsDelayAndOnlyWhileTheSignIsInTheScene) {
  sign->ShowTutorialMask();
  EXPECT_TRUE(mask->activeSelf());
  sign->HideTutorialMask(0.5f);
  // The two waits straddle the 0.5 s delay, with checks at 0.3 s and 0.6 s.
  Wait(0.3f);
  EXPECT_TRUE(mask->activeSelf());
  Wait(0.3f);
  EXPECT_FALSE(mask->activeSelf());

  sign->ShowTutorialMask();
  sign->HideTutorialMask(0.0f);
  EXPECT_FALSE(mask->activeSelf()) << "no delay hides at once";

  sign->ShowTutorialMask();
  sign->gameObject().SetActive(false);
  sign->HideTutorialMask(0.0f);
  // Reactivating and waiting shows that the refused hide was dropped, not postponed until the sign
  // returned.
  sign->gameObject().SetActive(true);
  Wait(0.1f);
  EXPECT_TRUE(mask->activeSelf()) << "a sign out of the scene keeps its mask";
}

TEST_F(GestureSignTest, TheGestureTypePutsItsPictureOnTheRenderer) {
  sign->SetGestureType(eType::Circle);
  EXPECT_EQ(sign->GestureType(), eType::Circle);
  const auto texture = sign->MainRenderer()->sharedMaterial()->mainTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "Circle");
  // Without a renderer the type is still stored.
  sign->SetMainRenderer(nullptr);
  // A type other than the earlier Circle is needed to prove that this call stored it.
  sign->SetGestureType(eType::LineH);
  EXPECT_EQ(sign->GestureType(), eType::LineH);
}

TEST_F(GestureSignTest, APistolShootsFromItsMuzzleOrFromItselfWithoutOne) {
  Engine::GameObject& gun = world().CreateGameObject("Pistol");
  gun.transform().SetPosition({1.0f, 2.0f, 3.0f});
  // A 90 degree yaw turns forward from +z to +x, so a muzzle 0.5 ahead of x = 1 lands at x = 1.5.
  gun.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  auto& pistol = gun.AddComponent<Pistol>();
  EXPECT_EQ(pistol.BulletCreatePosition(), gun.transform().position());
  EXPECT_EQ(pistol.BulletCreateRotation(), gun.transform().rotation());

  Engine::GameObject& muzzle = world().CreateGameObject("Muzzle", &gun);
  muzzle.transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
  // The extra pitch makes the muzzle's rotation differ from the gun's, so the last check can tell
  // which one is returned.
  muzzle.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
  pistol.SetBulletCreatePosition(&muzzle.transform());
  EXPECT_LT(Engine::Vector3::Distance(pistol.BulletCreatePosition(), {1.5f, 2.0f, 3.0f}), 1e-4f)
      << "half a unit along the gun's forward, which points along +x";
  EXPECT_EQ(pistol.BulletCreateRotation(), muzzle.transform().rotation());
}

}  // namespace
