// The names by which assets give an ease ("OutQuad"): the members' own names.
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/tween/Ease.h"

GG_ENUM_NAMES(Engine::Tweening::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad,
              InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint,
              OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
              InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce, Flash, InFlash, OutFlash, InOutFlash);
