// Tweens driven by the world's frame: scaled, unscaled and late passes, transform shortcuts, and a
// target destroyed mid-tween.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace Engine;
using namespace Engine::Tweening;

// Ten frames a second makes each frame 0.1 s, so five frames are 0.5 s of real time and, at time
// scale 0.5, 0.25 s of scaled time. Linear tweens from 0 to 1 over one second then read as the
// time they have received.
TEST(TweenSystemTest, FrameDrivesScaledUnscaledAndLatePasses) {
  World world;
  world.SetTargetFrameRate(10);
  TweenManager& tweens = TweenSystem::Of(world);
  float scaled = 0, unscaled = 0, late = 0;
  tweens.To(&scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To(&unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdatePass::Normal, true);
  // The late pass with the unscaled flag off: it follows the time scale, hence 0.25 and not 0.5
  // below.
  tweens.To(&late, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdatePass::Late, false);
  Time::SetTimeScale(0.5f);
  world.RunFrames(5);
  EXPECT_NEAR(scaled, 0.25f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  EXPECT_NEAR(late, 0.25f, 1e-5f);
  // The scale is static and is not put back here; ResetStaticsListener resets Time before the next
  // test starts.
  Time::SetTimeScale(0.0f);
  world.RunFrames(5);
  EXPECT_NEAR(scaled, 0.25f, 1e-5f) << "time scale 0 freezes scaled tweens";
  EXPECT_NEAR(unscaled, 1.0f, 1e-5f);
}

TEST(TweenSystemTest, TransformShortcutsAndQuietDeathOfTheTarget) {
  World world;
  world.SetTargetFrameRate(10);
  GameObject& parent = world.CreateGameObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& box = world.CreateGameObject("box", &parent);
  Transform& t = box.transform();
  // The parent stands at x = 10, so the box is already at world x 10 and only z has to move,
  // reaching 2 of 4 halfway. Had the target been taken as local, local x would have left 0.
  Move(t, {10, 0, 4}, 1.0f).SetEase(Ease::Linear);
  ScaleTo(t, 2.0f, 1.0f).SetEase(Ease::Linear);
  LocalRotate(t, {0, 350, 0}, 1.0f).SetEase(Ease::Linear);  // the short way: -10 degrees
  world.RunFrames(5);
  EXPECT_NEAR(t.position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-4f) << "world move under a moved parent";
  EXPECT_NEAR(t.localScale().y, 1.5f, 1e-4f);
  // Compared as an angle difference because -5 and 355 degrees are the same rotation.
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, t.localEulerAngles().y), -5.0f, 1e-3f);

  bool completed = false;
  // Starts while the three tweens above are only half done, so four tweens are aimed at the box
  // when it is destroyed.
  Move(t, {0, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  world.Destroy(&box);
  // Twenty frames are 2 s, twice the tween's length, so a surviving tween would have had time to
  // complete. From here on only the manager is asked, as `t` refers to a destroyed object.
  world.RunFrames(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenSystem::Of(world).ActiveCount(), 0);
}

TEST(TweenSystemTest, KillByTargetSparesOthers) {
  World world;
  Transform& a = world.CreateGameObject("a").transform();
  Transform& b = world.CreateGameObject("b").transform();
  Move(a, {1, 1, 1}, 1.0f);
  Move(b, {1, 1, 1}, 1.0f);
  // The return value is the number of tweens killed; b's tween remains as the one active.
  EXPECT_EQ(Kill(a), 1);
  EXPECT_EQ(TweenSystem::Of(world).ActiveCount(), 1);
}

}  // namespace

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Checks each shortcut halfway, at 0.5 s of 1 s. The image's alpha and fill go from 1 to 0 and
// read 0.5, the group's alpha goes from 1 to 0.5 and reads 0.75, and the anchored x goes from 0 to
// 100 and reads 50.
TEST(UiTweensTest, AlphaColourFillAndAnchoredPosition) {
  using namespace Engine;
  using namespace Engine::Tweening;
  World world;
  world.SetTargetFrameRate(10);
  GameObject& go = world.CreateGameObject("panel");
  RectTransform& rect = go.AddComponent<RectTransform>();
  Image& image = go.AddComponent<Image>();
  CanvasGroup& group = go.AddComponent<CanvasGroup>();
  image.SetColor(Color(1, 0, 0, 1));
  Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
  Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
  FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
  AnchorPos(rect, {100, 0}, 1.0f).SetEase(Ease::Linear);
  world.RunFrames(5);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
  EXPECT_EQ(image.color().r, 1.0f) << "a fade leaves the colour channels alone";
  EXPECT_NEAR(group.alpha(), 0.75f, 1e-4f);
  EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, 1e-3f);
  // Fade and FillAmount on the image make two. The group's fade and the rect's move have other
  // components as targets, so they do not count although they share the GameObject.
  EXPECT_EQ(Kill(image), 2);
}

}  // namespace
