// The JSON fields of the rig's following parameters and the values they keep.
#include "game/camera/FollowData.h"

namespace ZR::Game::Cameras {

void DescribeRecord(Engine::RecordSchema<FollowData>& r) {
  r.Field("UpdateType", &FollowData::UpdateType);
  r.Field("IsWork", &FollowData::IsWork);
  r.Field("PlayerPosition", &FollowData::PlayerPosition);
  r.Field("MaxDeltaY", &FollowData::MaxDeltaY).Min(0.0f);
  r.Field("DampingY", &FollowData::DampingY).Min(0.0f);
  r.Field("MaxDeltaXZ", &FollowData::MaxDeltaXZ).Min(0.0f);
  r.Field("DampingXZ", &FollowData::DampingXZ).Min(0.0f);
}

}  // namespace ZR::Game::Cameras
