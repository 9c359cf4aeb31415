// The flight of the coin icons when a reward is claimed: how many, how each pops up, hops,
// shrinks and flies to the coin counter.
#pragma once

#include <cstdint>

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

  template <class V>
  void Visit(V& v) {
    v("SpawnCount", SpawnCount);
    v("ScaleStart", ScaleStart);
    v("TimeScaleStart", TimeScaleStart);
    v("EaseScaleStart", EaseScaleStart);
    v("MoveUp", MoveUp);
    v("MoveUpTime", MoveUpTime);
    v("EaseMoveUp", EaseMoveUp);
    v("ScaleMin", ScaleMin);
    v("TimeScaleMin", TimeScaleMin);
    v("EaseScaleMin", EaseScaleMin);
    v("DelaySpawn", DelaySpawn);
    v("VelocityToEarn", VelocityToEarn);
    v("DelayAfterEarn", DelayAfterEarn);
    // A flight at speed 0 never lands, and the claim would wait for it forever.
    v.Check(SpawnCount <= 0 || VelocityToEarn > 0.0f, "VelocityToEarn",
            "flying coins need a speed above 0");
  }
};

}  // namespace ZR::Game::Data
