// Transform shortcuts over the generic tweens: function-pointer accessors keep them on the fast
// path; the liveness check is a handle to the transform.
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace Engine::Tweening {
namespace {

// A void pointer carries no type, so the context must be the Transform pointer stored by Accessor.
// It is dereferenced without a null or lifetime check; the tween relies on the check installed by
// Targeted.
Transform& Of(void* context) { return *static_cast<Transform*>(context); }

Vector3 GetPosition(void* c) { return Of(c).position(); }
void SetPosition(void* c, Vector3 v) { Of(c).SetPosition(v); }
Vector3 GetLocalPosition(void* c) { return Of(c).localPosition(); }
void SetLocalPosition(void* c, Vector3 v) { Of(c).SetLocalPosition(v); }
Vector3 GetLocalScale(void* c) { return Of(c).localScale(); }
void SetLocalScale(void* c, Vector3 v) { Of(c).SetLocalScale(v); }
Vector3 GetEuler(void* c) { return Of(c).eulerAngles(); }
void SetEuler(void* c, Vector3 v) { Of(c).SetEulerAngles(v); }
Vector3 GetLocalEuler(void* c) { return Of(c).localEulerAngles(); }
void SetLocalEuler(void* c, Vector3 v) { Of(c).SetLocalEulerAngles(v); }

// Tweens live in the manager of the transform's world, so creating and killing have to go through
// this same lookup to meet.
TweenManager& ManagerOf(Transform& t) { return TweenSystem::Of(t.world()); }

// The lambda keeps its own copy of the Ref, so the check stays usable after this function returns.
// The raw address is only the key under which Kill finds the tween.
Tween Targeted(Tween tween, Transform& t) {
  Ref<Transform> ref(t);
  tween.SetTarget(&t, [ref] { return static_cast<bool>(ref); });
  return tween;
}

// The accessor stores the bare address and does not keep the transform alive, so its result should
// always end up in a tween passed through Targeted.
TweenAccessor<Vector3> Accessor(Transform& t, TweenAccessor<Vector3>::Getter g,
                                TweenAccessor<Vector3>::Setter s) {
  return TweenAccessor<Vector3>(g, s, &t);
}

}  // namespace

Tween Move(Transform& t, Vector3 end, float duration) {
  return Targeted(ManagerOf(t).To(Accessor(t, GetPosition, SetPosition), end, duration), t);
}

Tween LocalMove(Transform& t, Vector3 end, float duration) {
  return Targeted(ManagerOf(t).To(Accessor(t, GetLocalPosition, SetLocalPosition), end, duration),
                  t);
}

Tween ScaleTo(Transform& t, Vector3 end, float duration) {
  return Targeted(ManagerOf(t).To(Accessor(t, GetLocalScale, SetLocalScale), end, duration), t);
}

// One factor for all axes: 2 becomes {2, 2, 2}.
Tween ScaleTo(Transform& t, float end, float duration) {
  return ScaleTo(t, Vector3{end, end, end}, duration);
}

// RotateTo is used instead of To because angles wrap: going from 350 to 10 should turn by 20, not
// by -340.
Tween Rotate(Transform& t, Vector3 end, float duration) {
  return Targeted(ManagerOf(t).RotateTo(Accessor(t, GetEuler, SetEuler), end, duration), t);
}

Tween LocalRotate(Transform& t, Vector3 end, float duration) {
  return Targeted(ManagerOf(t).RotateTo(Accessor(t, GetLocalEuler, SetLocalEuler), end, duration),
                  t);
}

Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
  return Targeted(
      ManagerOf(t).Jump(Accessor(t, GetPosition, SetPosition), end, power, jumps, duration), t);
}

Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
  return Targeted(ManagerOf(t).Jump(Accessor(t, GetLocalPosition, SetLocalPosition), end, power,
                                    jumps, duration),
                  t);
}

// The key must be the same address that Targeted registered. The result is whatever KillTarget
// returns, and only the manager of the transform's current world is searched.
int Kill(Transform& t, bool complete) { return ManagerOf(t).KillTarget(&t, complete); }

}  // namespace Engine::Tweening
