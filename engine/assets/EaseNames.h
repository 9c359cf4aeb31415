// The names by which assets give an ease ("OutQuad"): the members' own names.
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/tween/Ease.h"

template <>
struct Engine::EnumNames<Engine::Tweening::Ease> {
  using E = Engine::Tweening::Ease;
  static constexpr Engine::EnumName<E> Names[] = {
      {E::Linear, "Linear"},
      {E::InSine, "InSine"},
      {E::OutSine, "OutSine"},
      {E::InOutSine, "InOutSine"},
      {E::InQuad, "InQuad"},
      {E::OutQuad, "OutQuad"},
      {E::InOutQuad, "InOutQuad"},
      {E::InCubic, "InCubic"},
      {E::OutCubic, "OutCubic"},
      {E::InOutCubic, "InOutCubic"},
      {E::InQuart, "InQuart"},
      {E::OutQuart, "OutQuart"},
      {E::InOutQuart, "InOutQuart"},
      {E::InQuint, "InQuint"},
      {E::OutQuint, "OutQuint"},
      {E::InOutQuint, "InOutQuint"},
      {E::InExpo, "InExpo"},
      {E::OutExpo, "OutExpo"},
      {E::InOutExpo, "InOutExpo"},
      {E::InCirc, "InCirc"},
      {E::OutCirc, "OutCirc"},
      {E::InOutCirc, "InOutCirc"},
      {E::InElastic, "InElastic"},
      {E::OutElastic, "OutElastic"},
      {E::InOutElastic, "InOutElastic"},
      {E::InBack, "InBack"},
      {E::OutBack, "OutBack"},
      {E::InOutBack, "InOutBack"},
      {E::InBounce, "InBounce"},
      {E::OutBounce, "OutBounce"},
      {E::InOutBounce, "InOutBounce"},
      {E::Flash, "Flash"},
      {E::InFlash, "InFlash"},
      {E::OutFlash, "OutFlash"},
      {E::InOutFlash, "InOutFlash"},
  };
};
