// Stand-ins for the shared enumerations and range records of the core services, spelled exactly
// as they will be, so the tournament rules build before the core lands. Removed at that merge.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace ZR::Game::Data {

class GameConstants final {
 public:
  enum class eGameCycleType : int32_t {
    LobbyWelcome = 0,
    LobbySearch = 1,
    MiniGame = 2,
    LobbyQualified = 3,
    SearchMiniGame = 6,
    MiniGameWin = 7,
    MiniGameDefeat = 8,
    LobbyWinner = 9,
  };

  enum class eMiniGameType : int32_t {
    Running = 0,
    PistolDuel = 1,
    MagicDuel = 2,
    Climbing = 3,
    BalloonsWar = 4,
  };
};

// Both ends included.
struct RangeIntValue {
  int Min = 0;
  int Max = 0;
  int Value() const { return Engine::Random::RangeInclusive(Min, Max); }
};

struct RangeValue {
  float Min = 0.0f;
  float Max = 0.0f;
  float Value() const { return Engine::Random::RangeInclusive(Min, Max); }
};

}  // namespace ZR::Game::Data
