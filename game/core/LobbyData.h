// The lobby's settings: the size of a tournament and the pacing of arrivals and eliminations, in
// seconds of real time.
#pragma once

#include "game/core/RangeIntValue.h"
#include "game/core/RangeValue.h"

namespace ZR::Game::Data {

struct SearchData {
  float DelayFirst = 0.0f;
  RangeIntValue Add;
  RangeValue Delay;
  float DelayLast = 0.5f;

  template <class V>
  void Visit(V& v) {
    v("DelayFirst", DelayFirst);
    v("Add", Add);
    v("Delay", Delay);
    v("DelayLast", DelayLast);
    // Arrivals of zero would never fill the lobby.
    v.Check(Add.Min >= 1 && Add.Min <= Add.Max, "Add", "arrivals need 1 <= Min <= Max");
    v.Check(Delay.Min >= 0.0f && Delay.Min <= Delay.Max, "Delay", "delays need 0 <= Min <= Max");
  }
};

struct QualifiedData {
  float DelayStart = 0.0f;
  float DelayPerFall = 0.0f;
  float DelayToStartDance = 0.0f;
  float DelayToStartSearchNewMiniGame = 0.0f;
  float DelayToWinner = 0.8f;

  template <class V>
  void Visit(V& v) {
    v("DelayStart", DelayStart);
    v("DelayPerFall", DelayPerFall);
    v("DelayToStartDance", DelayToStartDance);
    v("DelayToStartSearchNewMiniGame", DelayToStartSearchNewMiniGame);
    v("DelayToWinner", DelayToWinner);
  }
};

struct LobbyData {
  RangeIntValue CharacterCount;
  SearchData Search;
  QualifiedData Qualified;
  float TimeSearchMiniGame = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("CharacterCount", CharacterCount);
    v("Search", Search);
    v("Qualified", Qualified);
    v("TimeSearchMiniGame", TimeSearchMiniGame);
    v.Check(CharacterCount.Min >= 1 && CharacterCount.Min <= CharacterCount.Max, "CharacterCount",
            "the tournament size (player included) needs 1 <= Min <= Max");
  }
};

}  // namespace ZR::Game::Data
