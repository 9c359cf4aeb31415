// The flight of the coin icons when a reward is claimed: how many, how each pops up, hops,
// shrinks and flies to the coin counter.
#pragma once

#include <cstdint>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/tween/Ease.h"

namespace ZR::Game::Data {

struct ClaimAnimationV4Data {
  using Ease = Engine::Tweening::Ease;

  int32_t SpawnCount = 0;
  float ScaleStart = 0.0f;
  float TimeScaleStart = 0.0f;
  Ease EaseScaleStart = Ease::OutQuad;
  float MoveUp = 0.0f;
  float MoveUpTime = 0.0f;
  Ease EaseMoveUp = Ease::OutQuad;
  float ScaleMin = 0.0f;
  float TimeScaleMin = 0.0f;
  Ease EaseScaleMin = Ease::OutQuad;
  float DelaySpawn = 0.0f;
  float VelocityToEarn = 0.0f;
  float DelayAfterEarn = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<ClaimAnimationV4Data>& r);
};

}  // namespace ZR::Game::Data
