// The JSON fields of the records in GameConfigBase.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/GameConfigBase.h"

namespace ZandrelSDKSlim {

void DescribeRecord(Engine::RecordSchema<GameConfigBase>& r) {
  r.Field("ResolutionsData", &GameConfigBase::ResolutionsData);
}

}  // namespace ZandrelSDKSlim
