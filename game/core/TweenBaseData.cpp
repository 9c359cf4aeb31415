// The JSON fields of the records in TweenBaseData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/TweenBaseData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TweenBaseData>& r) {
  r.Field("Time", &TweenBaseData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Ease", &TweenBaseData::Ease);
  r.Field("Delay", &TweenBaseData::Delay).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::Data
