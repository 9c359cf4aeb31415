// The JSON fields of the records in TweenBaseData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/TweenBaseData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TweenBaseData>& r) {
  r.Field("Time", &TweenBaseData::Time);
  r.Field("Ease", &TweenBaseData::Ease);
  r.Field("Delay", &TweenBaseData::Delay);
}

}  // namespace ZR::Game::Data
