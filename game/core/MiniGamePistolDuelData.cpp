// The JSON fields of the records in MiniGamePistolDuelData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGamePistolDuelData.h"

#include "game/core/RangeRules.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGamePistolDuelData>& r) {
  r.Field("LiveCount", &MiniGamePistolDuelData::LiveCount)
      .Check(RangeWithin<RangeIntValue>(0, 1000));
  r.Field("DelayToCheckGameOver", &MiniGamePistolDuelData::DelayToCheckGameOver)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::Data
