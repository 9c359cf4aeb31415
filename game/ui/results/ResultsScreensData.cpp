// The JSON fields of the records in ResultsScreensData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/ui/results/ResultsScreensData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::UI {

// Binds JSON field names to struct members and attaches the limits that loaded values must keep.
// The schemas nest: ResultsScreensData names the counter and screen records, and CoinCounterData
// names the pulse and pop records, so a file is read through several of these overloads. Times run
// from 0 to the engine's longest wait, scales start at 0 and sizes at 1.
void DescribeRecord(Engine::RecordSchema<CoinTextAnimationData>& r) {
  r.Field("Time", &CoinTextAnimationData::Time)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  // A Scale below 1 is accepted and makes the counter dip instead of swell.
  r.Field("Scale", &CoinTextAnimationData::Scale).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<CoinIconPopData>& r) {
  // The counter also drops a pop whose gap equals this value, so 0 still allows only one pop at
  // any single game time.
  r.Field("MaxTimeSpawn", &CoinIconPopData::MaxTimeSpawn)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Time", &CoinIconPopData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Scale", &CoinIconPopData::Scale).Min(0.0f);
  r.Field("Color", &CoinIconPopData::Color);
}

void DescribeRecord(Engine::RecordSchema<CoinCounterData>& r) {
  r.Field("Animation", &CoinCounterData::Animation);
  r.Field("IconPop", &CoinCounterData::IconPop);
  r.Field("CoinColor", &CoinCounterData::CoinColor);
  r.Field("IconSize", &CoinCounterData::IconSize).Min(1.0f);
}

void DescribeRecord(Engine::RecordSchema<LevelCompleteScreenData>& r) {
  r.Field("Title", &LevelCompleteScreenData::Title);
  r.Field("RewardCaption", &LevelCompleteScreenData::RewardCaption);
  r.Field("ClaimCaption", &LevelCompleteScreenData::ClaimCaption);
  r.Field("ContinueCaption", &LevelCompleteScreenData::ContinueCaption);
  r.Field("CoinSize", &LevelCompleteScreenData::CoinSize).Min(1.0f);
}

void DescribeRecord(Engine::RecordSchema<LevelFailScreenData>& r) {
  r.Field("Title", &LevelFailScreenData::Title);
  // Looks for "{0" without the closing brace, so a form like "{0:00}" passes as well, while "You
  // placed" or "#{1}" is refused with the message below.
  r.Field("PlaceFormat", &LevelFailScreenData::PlaceFormat)
      .Check([](const std::string& format) { return format.find("{0") != std::string::npos; },
             "the place format needs a {0} placeholder for the place");
  r.Field("BestRankingCaption", &LevelFailScreenData::BestRankingCaption);
  r.Field("RestartCaption", &LevelFailScreenData::RestartCaption);
  r.Field("SetLevelFail", &LevelFailScreenData::SetLevelFail);
}

void DescribeRecord(Engine::RecordSchema<GameWinScreenData>& r) {
  r.Field("Title", &GameWinScreenData::Title);
  r.Field("PlayAgainCaption", &GameWinScreenData::PlayAgainCaption);
}

void DescribeRecord(Engine::RecordSchema<ResultsScreensData>& r) {
  r.Field("CoinCounter", &ResultsScreensData::CoinCounter);
  r.Field("LevelComplete", &ResultsScreensData::LevelComplete);
  r.Field("LevelFail", &ResultsScreensData::LevelFail);
  r.Field("GameWin", &ResultsScreensData::GameWin);
}

}  // namespace ZR::Game::UI
