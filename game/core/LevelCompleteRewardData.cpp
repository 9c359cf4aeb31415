// The JSON fields of the records in LevelCompleteRewardData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/LevelCompleteRewardData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<LevelCompleteRewardData>& r) {
  // Coins of one round, and their multiple for a watched video: the product stays far inside an
  // int.
  r.Field("Simple", &LevelCompleteRewardData::Simple).Range(0, 100000);
  r.Field("RewardX", &LevelCompleteRewardData::RewardX).Range(1, 100);
  r.Field("DelayToNoThanks", &LevelCompleteRewardData::DelayToNoThanks)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::Data
