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

  friend void DescribeRecord(Engine::RecordSchema<SearchData>& r);
};

struct QualifiedData {
  float DelayStart = 0.0f;
  float DelayPerFall = 0.0f;
  float DelayToStartDance = 0.0f;
  float DelayToStartSearchNewMiniGame = 0.0f;
  float DelayToWinner = 0.8f;

  friend void DescribeRecord(Engine::RecordSchema<QualifiedData>& r);
};

struct LobbyData {
  RangeIntValue CharacterCount;
  SearchData Search;
  QualifiedData Qualified;
  float TimeSearchMiniGame = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<LobbyData>& r);
};

}  // namespace ZR::Game::Data
