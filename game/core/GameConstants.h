// The game's shared enumerations with their fixed numbers, and the texts by which the animator
// enumerations address parameters, layers and events of the character art (letter for letter).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/EnumNames.h"

namespace ZR::Game::Data {

class GameConstants final {
 public:
  // Configuration assets store these numbers, so they never change (4 and 5 are unused).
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

  enum class eCameraType : int32_t {
    LobbyWelcome = 0,
    LobbySearch = 1,
    RunnerGame = 2,
    RunnerFever = 3,
    RunnerWin = 4,
    SearchMiniGame = 5,
    LobbyQualifiedStart = 6,
    LobbyQualifiedFinish = 7,
    LobbyWinner = 8,
    GamePistolDuel = 9,
    GamePistolWin = 10,
    GameMagicDuel = 11,
    GameMagicDuelWin = 12,
    GameClimbing = 13,
    GameClimbingWin = 14,
    GameBalloonWars = 15,
    GameBalloonWarsWin = 16,
  };

  enum class eMusclePropType : int32_t {
    Lobby = 0,
    RunnerGame = 1,
    RunnerFever = 2,
    RunnerWin = 3,
    RunnerFail = 4,
    PodiumFall = 5,
    PistolDuelGame = 6,
    PistolDuelDefeat = 7,
    MagicDuelGame = 8,
    MagicDuelDefeat = 9,
    Climb = 10,
    ClimbFinish = 11,
  };

  // The member names are the parameter names in the character animator; `ClibmJump` is spelled
  // as the art spells it.
  enum class eCharacterAnimatorParameters : int32_t {
    Run = 0,
    LeftStep = 1,
    Victory = 2,
    Defeat = 3,
    LobbyDanceIndex = 4,
    LobbyDance = 5,
    LobbyIdle = 6,
    LobbyIdleIndex = 7,
    LobbyFall = 8,
    LobbyVictory = 9,
    PistolDuelIdle = 10,
    PistolDuelShoot = 11,
    PistolDuelAim = 12,
    MagicDuelAttack = 13,
    MagicDuelIdle = 14,
    MagicDuelAttackExtra = 15,
    ClimbHook = 16,
    ClimbFinish = 17,
    ClibmJump = 18,
    ClimbWalk = 19,
    BalloonWarsIdle = 20,
    BalloonWarsFire = 21,
  };

  enum class eCharacterAnimatorLayers : int32_t { Base = 0, Fever = 1 };

  enum class eCharacterAnimatorEvents : int32_t { CreateBullet = 0 };

  enum class eAnimatorParametersVideoFinger : int32_t { Down = 0 };

  // The member's identifier as text ("" for a number that names no member).
  template <class E>
  static constexpr std::string_view Name(E value) {
    return Engine::EnumToName(value).value_or(std::string_view());
  }
  // The member whose identifier equals `name` exactly (case-sensitive), or nothing.
  template <class E>
  static constexpr std::optional<E> FromName(std::string_view name) {
    return Engine::EnumFromName<E>(name);
  }
  // The member with that number, or nothing (a number an asset may hold but no member carries).
  template <class E>
  static constexpr std::optional<E> FromValue(int32_t value) {
    return Engine::EnumFromValue<E>(value);
  }
  // Every member of E with its name, in declaration order.
  template <class E>
  static constexpr std::span<const Engine::EnumName<E>> Members() {
    return Engine::EnumNames<E>::Names;
  }

  // An incoming animation event matches a member only by exact name.
  static constexpr bool IsEvent(std::string_view eventName, eCharacterAnimatorEvents member);

  // Record tables keyed by one of these enumerations: the first record whose key equals `type`,
  // or null when none does (callers then skip their step).
  template <class Record, class E>
  static const Record* FindByType(const std::vector<Record>& records, E Record::*key, E type) {
    for (const Record& record : records) {
      if (record.*key == type) return &record;
    }
    return nullptr;
  }
};

}  // namespace ZR::Game::Data

// --- member names --------------------------------------------------------------------------

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eGameCycleType, LobbyWelcome, LobbySearch, MiniGame,
              LobbyQualified, SearchMiniGame, MiniGameWin, MiniGameDefeat, LobbyWinner);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eMiniGameType, Running, PistolDuel, MagicDuel,
              Climbing, BalloonsWar);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eCameraType, LobbyWelcome, LobbySearch, RunnerGame,
              RunnerFever, RunnerWin, SearchMiniGame, LobbyQualifiedStart, LobbyQualifiedFinish,
              LobbyWinner, GamePistolDuel, GamePistolWin, GameMagicDuel, GameMagicDuelWin,
              GameClimbing, GameClimbingWin, GameBalloonWars, GameBalloonWarsWin);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eMusclePropType, Lobby, RunnerGame, RunnerFever,
              RunnerWin, RunnerFail, PodiumFall, PistolDuelGame, PistolDuelDefeat, MagicDuelGame,
              MagicDuelDefeat, Climb, ClimbFinish);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eCharacterAnimatorParameters, Run, LeftStep, Victory,
              Defeat, LobbyDanceIndex, LobbyDance, LobbyIdle, LobbyIdleIndex, LobbyFall,
              LobbyVictory, PistolDuelIdle, PistolDuelShoot, PistolDuelAim, MagicDuelAttack,
              MagicDuelIdle, MagicDuelAttackExtra, ClimbHook, ClimbFinish, ClibmJump, ClimbWalk,
              BalloonWarsIdle, BalloonWarsFire);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eCharacterAnimatorLayers, Base, Fever);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eCharacterAnimatorEvents, CreateBullet);

GG_ENUM_NAMES(ZR::Game::Data::GameConstants::eAnimatorParametersVideoFinger, Down);

// Defined after the member names, which it reads.
constexpr bool ZR::Game::Data::GameConstants::IsEvent(std::string_view eventName,
                                                      eCharacterAnimatorEvents member) {
  return eventName == Name(member);
}
