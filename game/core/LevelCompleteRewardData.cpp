// The JSON fields of the records in LevelCompleteRewardData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/LevelCompleteRewardData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<LevelCompleteRewardData>& r) {
  r.Field("Simple", &LevelCompleteRewardData::Simple);
  r.Field("RewardX", &LevelCompleteRewardData::RewardX);
  r.Field("DelayToNoThanks", &LevelCompleteRewardData::DelayToNoThanks);
}

}  // namespace ZR::Game::Data
