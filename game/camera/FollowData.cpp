// The JSON fields of the rig's following parameters and the values they keep.
#include "game/camera/FollowData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Cameras {

void DescribeRecord(Engine::RecordSchema<FollowData>& r) {
  r.Field("UpdateType", &FollowData::UpdateType);
  r.Field("IsWork", &FollowData::IsWork);
  r.Field("PlayerPosition", &FollowData::PlayerPosition);
  r.Field("MaxDeltaY", &FollowData::MaxDeltaY).Min(0.0f);
  // Shares of the gap closed per second: from 1 / dt on a step closes it all, so a hundredfold
  // is already glued.
  r.Field("DampingY", &FollowData::DampingY).Range(0.0f, Engine::AssetLimits::kLargestFactor);
  r.Field("MaxDeltaXZ", &FollowData::MaxDeltaXZ).Min(0.0f);
  r.Field("DampingXZ", &FollowData::DampingXZ).Range(0.0f, Engine::AssetLimits::kLargestFactor);
}

}  // namespace ZR::Game::Cameras
