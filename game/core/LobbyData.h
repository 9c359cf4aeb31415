// The lobby's settings: the size of a tournament and the pacing of arrivals and eliminations, in
// seconds of real time.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/RangeIntValue.h"
#include "game/core/RangeValue.h"

namespace ZR::Game::Data {

struct SearchData {
  float DelayFirst = 0.0f;
  RangeIntValue Add;
  RangeValue Delay;
  float DelayLast = 0.5f;

  // Only the two ranges are checked here; the single delays are taken as configured. The quoted
  // names are the keys of the record, so renaming one breaks its match with existing configuration
  // data.
  friend void DescribeRecord(Engine::RecordSchema<SearchData>& r) {
    r.Field("DelayFirst", &SearchData::DelayFirst);
    // Arrivals of zero at a time would never fill the lobby.
    r.Field("Add", &SearchData::Add)
        .Check([](const RangeIntValue& v) { return v.Min >= 1 && v.Min <= v.Max; },
               "arrivals need 1 <= Min <= Max");
    // Unlike the arrivals, a Min of 0 is accepted: 0 to 0 passes, while 2 to 1 is refused because
    // the bounds are reversed.
    r.Field("Delay", &SearchData::Delay)
        .Check([](const RangeValue& v) { return v.Min >= 0.0f && v.Min <= v.Max; },
               "delays need 0 <= Min <= Max");
    r.Field("DelayLast", &SearchData::DelayLast);
  }
};

// Every pause here defaults to 0 except DelayToWinner, and none has a check, so a sensible value
// depends on whoever edits the configuration.
struct QualifiedData {
  float DelayStart = 0.0f;
  float DelayPerFall = 0.0f;
  float DelayToStartDance = 0.0f;
  float DelayToStartSearchNewMiniGame = 0.0f;
  float DelayToWinner = 0.8f;

  friend void DescribeRecord(Engine::RecordSchema<QualifiedData>& r) {
    r.Field("DelayStart", &QualifiedData::DelayStart);
    r.Field("DelayPerFall", &QualifiedData::DelayPerFall);
    r.Field("DelayToStartDance", &QualifiedData::DelayToStartDance);
    r.Field("DelayToStartSearchNewMiniGame", &QualifiedData::DelayToStartSearchNewMiniGame);
    r.Field("DelayToWinner", &QualifiedData::DelayToWinner);
  }
};

struct LobbyData {
  RangeIntValue CharacterCount;
  SearchData Search;
  QualifiedData Qualified;
  float TimeSearchMiniGame = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<LobbyData>& r) {
    // Because the player counts, 1 to 1 is accepted and describes a tournament with no opponents.
    // Equal bounds are valid and leave a single possible size.
    r.Field("CharacterCount", &LobbyData::CharacterCount)
        .Check([](const RangeIntValue& v) { return v.Min >= 1 && v.Min <= v.Max; },
               "the tournament size (player included) needs 1 <= Min <= Max");
    r.Field("Search", &LobbyData::Search);
    r.Field("Qualified", &LobbyData::Qualified);
    r.Field("TimeSearchMiniGame", &LobbyData::TimeSearchMiniGame);
  }
};

}  // namespace ZR::Game::Data
