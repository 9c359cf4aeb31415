// The JSON fields of the records in LobbyData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/LobbyData.h"

#include "game/core/RangeRules.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

// Registers each lobby setting under its JSON name, together with the limits its value must keep.
// Single waits run from zero to a shared longest wait, while ranges are checked as pairs so that
// Min never exceeds Max. LobbyData nests the search and elimination records, whose rules are
// described by their own functions here.
void DescribeRecord(Engine::RecordSchema<SearchData>& r) {
  r.Field("DelayFirst", &SearchData::DelayFirst)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  // Arrivals of zero at a time would never fill the lobby.
  r.Field("Add", &SearchData::Add)
      .Check([](const RangeIntValue& v) { return v.Min >= 1 && v.Min <= v.Max; },
             "arrivals need 1 <= Min <= Max");
  // Min equal to Max is accepted and gives a fixed delay. The comparisons also reject NaN, since
  // any ordering test against it is false.
  r.Field("Delay", &SearchData::Delay)
      .Check([](const RangeValue& v) { return v.Min >= 0.0f && v.Min <= v.Max; },
             "delays need 0 <= Min <= Max");
  r.Field("DelayLast", &SearchData::DelayLast)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<QualifiedData>& r) {
  r.Field("DelayStart", &QualifiedData::DelayStart)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayPerFall", &QualifiedData::DelayPerFall)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToStartDance", &QualifiedData::DelayToStartDance)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToStartSearchNewMiniGame", &QualifiedData::DelayToStartSearchNewMiniGame)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToWinner", &QualifiedData::DelayToWinner)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<LobbyData>& r) {
  // The first check catches a reversed pair, such as Min 20 with Max 10, and an empty tournament;
  // the second bounds the size.
  r.Field("CharacterCount", &LobbyData::CharacterCount)
      .Check([](const RangeIntValue& v) { return v.Min >= 1 && v.Min <= v.Max; },
             "the tournament size (player included) needs 1 <= Min <= Max")
      .Check(RangeWithin<RangeIntValue>(1, 100));
  r.Field("Search", &LobbyData::Search);
  r.Field("Qualified", &LobbyData::Qualified);
  r.Field("TimeSearchMiniGame", &LobbyData::TimeSearchMiniGame)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::Data
