// The JSON fields of the records in ClaimAnimationV4Data.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/ClaimAnimationV4Data.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<ClaimAnimationV4Data>& r) {
  r.Field("SpawnCount", &ClaimAnimationV4Data::SpawnCount).Range(0, 100);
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

}  // namespace ZR::Game::Data
