// The JSON fields of the records in OpponentPace.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/characters/OpponentPace.h"

#include "engine/assets/AssetLimits.h"
#include "game/core/RangeRules.h"

namespace ZR::Game::Characters {

void DescribeRecord(Engine::RecordSchema<FastDelayData>& r) {
  r.Field("IsWork", &FastDelayData::IsWork);
  r.Field("DelayKof", &FastDelayData::DelayKof)
      .Check(Data::RangeWithin<Data::RangeValue>(0.0f, Engine::AssetLimits::kLargestFactor));
  r.Field("TimeWork", &FastDelayData::TimeWork)
      .Check(Data::RangeWithin<Data::RangeValue>(0.0f, Engine::AssetLimits::kLongestWaitSeconds));
  r.Field("DelayToWork", &FastDelayData::DelayToWork)
      .Check(Data::RangeWithin<Data::RangeValue>(0.0f, Engine::AssetLimits::kLongestWaitSeconds));
  // A pause of no time would make the burst routine spin without ever waiting a frame.
  r.Check([](const FastDelayData& d) { return d.DelayToWork.Min > 0.0f && d.TimeWork.Min > 0.0f; },
          "DelayToWork and TimeWork must be above 0");
}

void DescribeRecord(Engine::RecordSchema<StaticKofData>& r) {
  r.Field("IsWork", &StaticKofData::IsWork);
  r.Field("Kof", &StaticKofData::Kof)
      .Check(Data::RangeWithin<Data::RangeValue>(0.0f, Engine::AssetLimits::kLargestFactor));
}

void DescribeRecord(Engine::RecordSchema<CharacterEnemyTemplateData>& r) {
  r.Field("FastDelayData", &CharacterEnemyTemplateData::m_FastDelayData);
  r.Field("StaticKofData", &CharacterEnemyTemplateData::m_StaticKofData);
}

}  // namespace ZR::Game::Characters
