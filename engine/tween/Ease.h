// The easing curves a tween can follow, by their standard Penner names, plus the flash curves and
// a user-supplied curve.
#pragma once

#include <cstdint>

namespace Engine::Tweening {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  // Set implicitly by giving a tween its own curve function; evaluates as Linear elsewhere.
  Custom,
};

}  // namespace Engine::Tweening
