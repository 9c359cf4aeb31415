// One animated transition as settings describe it: its duration, ease and delay in seconds.
#pragma once

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/tween/Ease.h"

namespace ZR::Game::Data {

struct TweenBaseData {
  float Time = 0.0f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
  float Delay = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<TweenBaseData>& r);
};

}  // namespace ZR::Game::Data
