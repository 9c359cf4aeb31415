// The start value choices of a value tween.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"

namespace Engine::Tweening {

// The start value is not read here; the manager does that, as it holds the accessor and the end
// value.
Tween& Tween::From(bool isRelative) {
  if (TweenManager* m = Owner()) m->FromCurrentOf(*this, isRelative);
  return *this;
}

// All value types travel as four floats plus a kind tag telling the manager how to read them. The
// array starts zeroed, so components that Pack leaves alone are not indeterminate. It lives on the
// stack, so the manager must copy what it keeps.
Tween& Tween::From(float value, bool setImmediately) {
  float packed[4] = {};
  TweenValue<float>::Pack(value, packed);
  if (TweenManager* m = Owner()) m->FromValueOf(*this, packed, TweenKind::Float, setImmediately);
  return *this;
}

Tween& Tween::From(Vector2 value, bool setImmediately) {
  float packed[4] = {};
  TweenValue<Vector2>::Pack(value, packed);
  if (TweenManager* m = Owner()) m->FromValueOf(*this, packed, TweenKind::Vector2, setImmediately);
  return *this;
}

Tween& Tween::From(Vector3 value, bool setImmediately) {
  float packed[4] = {};
  TweenValue<Vector3>::Pack(value, packed);
  if (TweenManager* m = Owner()) m->FromValueOf(*this, packed, TweenKind::Vector3, setImmediately);
  return *this;
}

Tween& Tween::From(Color value, bool setImmediately) {
  float packed[4] = {};
  TweenValue<Color>::Pack(value, packed);
  if (TweenManager* m = Owner()) m->FromValueOf(*this, packed, TweenKind::Color, setImmediately);
  return *this;
}

}  // namespace Engine::Tweening
