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

  friend void DescribeRecord(Engine::RecordSchema<ClaimAnimationV4Data>& r) {
    r.Field("SpawnCount", &ClaimAnimationV4Data::SpawnCount);
    r.Field("ScaleStart", &ClaimAnimationV4Data::ScaleStart);
    r.Field("TimeScaleStart", &ClaimAnimationV4Data::TimeScaleStart);
    r.Field("EaseScaleStart", &ClaimAnimationV4Data::EaseScaleStart);
    r.Field("MoveUp", &ClaimAnimationV4Data::MoveUp);
    r.Field("MoveUpTime", &ClaimAnimationV4Data::MoveUpTime);
    r.Field("EaseMoveUp", &ClaimAnimationV4Data::EaseMoveUp);
    r.Field("ScaleMin", &ClaimAnimationV4Data::ScaleMin);
    r.Field("TimeScaleMin", &ClaimAnimationV4Data::TimeScaleMin);
    r.Field("EaseScaleMin", &ClaimAnimationV4Data::EaseScaleMin);
    r.Field("DelaySpawn", &ClaimAnimationV4Data::DelaySpawn);
    r.Field("VelocityToEarn", &ClaimAnimationV4Data::VelocityToEarn);
    r.Field("DelayAfterEarn", &ClaimAnimationV4Data::DelayAfterEarn);
    // A flight at speed 0 never lands, and the claim would wait for it forever.
    r.Check(
        [](const ClaimAnimationV4Data& d) { return d.SpawnCount <= 0 || d.VelocityToEarn > 0.0f; },
        "VelocityToEarn must be above 0 when coins fly (SpawnCount > 0)");
  }
};

}  // namespace ZR::Game::Data
