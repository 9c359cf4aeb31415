// A handle to one tween (also able to refer to a sequence, as the general handle type): the
// fluent settings and controls, plus the start value choices of a value tween.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenControls.h"

namespace Engine::Tweening {

class Tween final : public TweenControls<Tween> {
 public:
  Tween() = default;
  // Any handle (a Sequence too) can be kept as a Tween.
  Tween(const TweenHandle& other) : TweenControls(other) {}  // NOLINT: implicit by design

  // Plays backwards: from the end value given at creation to the value the target has now; the
  // target jumps to that end value at once. With isRelative the start is the current value plus
  // the given one. Only before the tween starts.
  Tween& From(bool isRelative = false);

  // The start value, instead of the one read when the tween starts; the target takes it at once
  // when setImmediately. Only before the tween starts, and of the tween's value type (Vector3 for
  // rotation and jump tweens).
  Tween& From(float value, bool setImmediately = true);
  Tween& From(Vector2 value, bool setImmediately = true);
  Tween& From(Vector3 value, bool setImmediately = true);
  Tween& From(Color value, bool setImmediately = true);

 private:
  friend class TweenManager;
  Tween(std::shared_ptr<TweenManagerLink> link, std::uint32_t slot, std::uint32_t generation)
      : TweenControls(std::move(link), slot, generation) {}
};

}  // namespace Engine::Tweening
