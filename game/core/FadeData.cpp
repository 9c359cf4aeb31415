// The JSON fields of the records in FadeData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/FadeData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<FadeData>& r) {
  r.Field("Time", &FadeData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Alpha", &FadeData::Alpha).Range(0.0f, 1.0f);
  r.Field("Color", &FadeData::Color);
}

}  // namespace ZR::Game::Data
