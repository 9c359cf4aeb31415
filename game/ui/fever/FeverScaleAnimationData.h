// The fever bar's pulse: the shared transition settings and the scale it pulses to.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/TweenBaseData.h"

namespace ZR::Game::Data {

struct FeverScaleAnimationData : TweenBaseData {
  float Scale = 1.15f;

  friend void DescribeRecord(Engine::RecordSchema<FeverScaleAnimationData>& r);
};

}  // namespace ZR::Game::Data
