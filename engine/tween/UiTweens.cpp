// Interface shortcuts over the generic tweens, on the function-pointer fast path.
#include "engine/tween/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweening {
namespace {

// Turns an accessor's untyped context back into the component. The lambdas below capture nothing,
// so they can serve as plain function pointers, with the component's address travelling as the
// context. C must be the type whose address was passed, since the cast checks nothing.
template <class C>
C& Of(void* context) {
  return *static_cast<C*>(context);
}

template <class C>
Tween Targeted(Tween tween, C& component) {
  // The raw pointer set as target only identifies the tween for KillTarget; the captured Ref
  // answers whether the component still exists.
  Ref<C> ref(component);
  tween.SetTarget(&component, [ref] { return static_cast<bool>(ref); });
  return tween;
}

// Picks the component's own world, not the current one, so starting and killing go through the
// same manager.
template <class C>
TweenManager& ManagerOf(C& component) {
  return TweenSystem::Of(component.world());
}

}  // namespace

// Writes all four channels, so it competes with a Fade running on the same graphic.
Tween ColorTo(Graphic& g, Color end, float duration) {
  TweenAccessor<Color> access([](void* c) { return Of<Graphic>(c).color(); },
                              [](void* c, Color v) { Of<Graphic>(c).SetColor(v); }, &g);
  return Targeted(ManagerOf(g).To(access, end, duration), g);
}

Tween Fade(Graphic& g, float end, float duration) {
  TweenAccessor<float> access([](void* c) { return Of<Graphic>(c).color().a; },
                              [](void* c, float v) {
                                Graphic& graphic = Of<Graphic>(c);
                                // Reads the colour afresh on each write, so red, green and blue
                                // changed meanwhile are kept.
                                graphic.SetColor(graphic.color().WithAlpha(v));
                              },
                              &g);
  return Targeted(ManagerOf(g).To(access, end, duration), g);
}

Tween Fade(CanvasGroup& group, float end, float duration) {
  TweenAccessor<float> access([](void* c) { return Of<CanvasGroup>(c).alpha(); },
                              [](void* c, float v) { Of<CanvasGroup>(c).SetAlpha(v); }, &group);
  return Targeted(ManagerOf(group).To(access, end, duration), group);
}

Tween FillAmount(Image& image, float end, float duration) {
  TweenAccessor<float> access([](void* c) { return Of<Image>(c).fillAmount(); },
                              [](void* c, float v) { Of<Image>(c).SetFillAmount(v); }, &image);
  return Targeted(ManagerOf(image).To(access, end, duration), image);
}

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  TweenAccessor<Vector2> access(
      [](void* c) { return Of<RectTransform>(c).anchoredPosition(); },
      [](void* c, Vector2 v) { Of<RectTransform>(c).SetAnchoredPosition(v); }, &rect);
  return Targeted(ManagerOf(rect).To(access, end, duration), rect);
}

// Finds tweens by the address Targeted stored; a sequence holding a match is killed whole.
int Kill(Graphic& g, bool complete) { return ManagerOf(g).KillTarget(&g, complete); }

}  // namespace Engine::Tweening
