// Evaluates easing curves: maps the progress of a course (0..1) to the share of the change applied.
#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace Engine::Tweening {

class Easing {
 public:
  // The library's one overshoot/amplitude parameter: Back's overshoot, Elastic's amplitude and the
  // number of flashes of the flash curves.
  static constexpr float kDefaultOvershoot = 1.70158f;
  // 0 means "the curve's own default": 0.3 for In/OutElastic, 0.45 for InOutElastic, no decay
  // for the flash curves.
  static constexpr float kDefaultPeriod = 0.0f;

  // Every Penner curve returns exactly 0 at t <= 0 and exactly 1 at t >= 1.
  //
  // Elastic (amplitude a, period p): Penner's equations with a = overshootOrAmplitude; an amplitude
  // below 1 is raised to 1 (with the phase p / 4), as Penner does.
  //
  // Flash curves, our own definition. n = max(1, round(|overshootOrAmplitude|)) flashes share the
  // course; each flash is one leg of a triangle wave (0 -> 1, then 1 -> 0, ...), so an odd n ends
  // on the end value and an even n back on the start value. period d (clamped to -1..1) shapes the
  // flashes around the plain progress w: value = w + (wave - w) * envelope, with envelope
  // (1 - w)^d for d > 0 (flashes die down and settle on the end value), w^-d for d < 0 (flashes
  // grow) and 1 for d = 0. In/Out/InOutFlash first warp the progress with In/Out/InOutQuad.
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = kDefaultPeriod);

  // The curve's name as written in configuration files ("OutQuad"), and back.
  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace Engine::Tweening
