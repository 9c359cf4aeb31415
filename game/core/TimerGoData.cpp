// The JSON fields of the records in TimerGoData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/TimerGoData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TimerGoData::AnimationData>& r) {
  using AnimationData = TimerGoData::AnimationData;
  r.Field("scaleStart", &AnimationData::scaleStart);
  r.Field("time", &AnimationData::time);
  r.Field("ease", &AnimationData::ease);
  r.Field("DelayAfter", &AnimationData::DelayAfter)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<TimerGoData::StepData>& r) {
  using StepData = TimerGoData::StepData;
  r.Field("text", &StepData::text);
  r.Field("color", &StepData::color);
}

void DescribeRecord(Engine::RecordSchema<TimerGoData::FinalRoundData>& r) {
  using FinalRoundData = TimerGoData::FinalRoundData;
  r.Field("ScaleStart", &FinalRoundData::ScaleStart);
  r.Field("ScaleFinish", &FinalRoundData::ScaleFinish);
  r.Field("Ease", &FinalRoundData::Ease);
  r.Field("Time", &FinalRoundData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayAfter", &FinalRoundData::DelayAfter)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<TimerGoData>& r) {
  r.Field("animationData", &TimerGoData::animationData);
  r.Field("stepDatas", &TimerGoData::stepDatas);
  r.Field("FinalRound", &TimerGoData::FinalRound);
}

}  // namespace ZR::Game::Data
