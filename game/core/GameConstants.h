// The game's shared enumerations with their fixed numbers, and the texts by which the animator
// enumerations address parameters, layers and events of the character art (letter for letter).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/EnumNames.h"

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
    return ZandrelSDKSlim::EnumName(value);
  }
  // The member whose identifier equals `name` exactly (case-sensitive), or nothing.
  template <class E>
  static constexpr std::optional<E> FromName(std::string_view name) {
    return ZandrelSDKSlim::EnumFromName<E>(name);
  }
  // The member with that number, or nothing (a number an asset may hold but no member carries).
  template <class E>
  static constexpr std::optional<E> FromValue(int32_t value) {
    return ZandrelSDKSlim::EnumFromValue<E>(value);
  }
  // Every member of E with its name, in declaration order.
  template <class E>
  static constexpr const auto& Members() {
    return ZandrelSDKSlim::EnumNames<E>::kMembers;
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

namespace ZandrelSDKSlim {

#define GG_MEMBER(E, m) GG_ENUM_MEMBER(ZR::Game::Data::GameConstants::E, m)


template <>
struct EnumNames<ZR::Game::Data::GameConstants::eGameCycleType> {
  static constexpr std::array kMembers{
      GG_MEMBER(eGameCycleType, LobbyWelcome),   GG_MEMBER(eGameCycleType, LobbySearch),
      GG_MEMBER(eGameCycleType, MiniGame),       GG_MEMBER(eGameCycleType, LobbyQualified),
      GG_MEMBER(eGameCycleType, SearchMiniGame), GG_MEMBER(eGameCycleType, MiniGameWin),
      GG_MEMBER(eGameCycleType, MiniGameDefeat), GG_MEMBER(eGameCycleType, LobbyWinner),
  };
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eMiniGameType> {
  static constexpr std::array kMembers{
      GG_MEMBER(eMiniGameType, Running),  GG_MEMBER(eMiniGameType, PistolDuel),
      GG_MEMBER(eMiniGameType, MagicDuel), GG_MEMBER(eMiniGameType, Climbing),
      GG_MEMBER(eMiniGameType, BalloonsWar),
  };
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eCameraType> {
  static constexpr std::array kMembers{
      GG_MEMBER(eCameraType, LobbyWelcome),        GG_MEMBER(eCameraType, LobbySearch),
      GG_MEMBER(eCameraType, RunnerGame),          GG_MEMBER(eCameraType, RunnerFever),
      GG_MEMBER(eCameraType, RunnerWin),           GG_MEMBER(eCameraType, SearchMiniGame),
      GG_MEMBER(eCameraType, LobbyQualifiedStart), GG_MEMBER(eCameraType, LobbyQualifiedFinish),
      GG_MEMBER(eCameraType, LobbyWinner),         GG_MEMBER(eCameraType, GamePistolDuel),
      GG_MEMBER(eCameraType, GamePistolWin),       GG_MEMBER(eCameraType, GameMagicDuel),
      GG_MEMBER(eCameraType, GameMagicDuelWin),    GG_MEMBER(eCameraType, GameClimbing),
      GG_MEMBER(eCameraType, GameClimbingWin),     GG_MEMBER(eCameraType, GameBalloonWars),
      GG_MEMBER(eCameraType, GameBalloonWarsWin),
  };
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eMusclePropType> {
  static constexpr std::array kMembers{
      GG_MEMBER(eMusclePropType, Lobby),           GG_MEMBER(eMusclePropType, RunnerGame),
      GG_MEMBER(eMusclePropType, RunnerFever),     GG_MEMBER(eMusclePropType, RunnerWin),
      GG_MEMBER(eMusclePropType, RunnerFail),      GG_MEMBER(eMusclePropType, PodiumFall),
      GG_MEMBER(eMusclePropType, PistolDuelGame),  GG_MEMBER(eMusclePropType, PistolDuelDefeat),
      GG_MEMBER(eMusclePropType, MagicDuelGame),   GG_MEMBER(eMusclePropType, MagicDuelDefeat),
      GG_MEMBER(eMusclePropType, Climb),           GG_MEMBER(eMusclePropType, ClimbFinish),
  };
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eCharacterAnimatorParameters> {
  static constexpr std::array kMembers{
      GG_MEMBER(eCharacterAnimatorParameters, Run),
      GG_MEMBER(eCharacterAnimatorParameters, LeftStep),
      GG_MEMBER(eCharacterAnimatorParameters, Victory),
      GG_MEMBER(eCharacterAnimatorParameters, Defeat),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyDanceIndex),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyDance),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyIdle),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyIdleIndex),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyFall),
      GG_MEMBER(eCharacterAnimatorParameters, LobbyVictory),
      GG_MEMBER(eCharacterAnimatorParameters, PistolDuelIdle),
      GG_MEMBER(eCharacterAnimatorParameters, PistolDuelShoot),
      GG_MEMBER(eCharacterAnimatorParameters, PistolDuelAim),
      GG_MEMBER(eCharacterAnimatorParameters, MagicDuelAttack),
      GG_MEMBER(eCharacterAnimatorParameters, MagicDuelIdle),
      GG_MEMBER(eCharacterAnimatorParameters, MagicDuelAttackExtra),
      GG_MEMBER(eCharacterAnimatorParameters, ClimbHook),
      GG_MEMBER(eCharacterAnimatorParameters, ClimbFinish),
      GG_MEMBER(eCharacterAnimatorParameters, ClibmJump),
      GG_MEMBER(eCharacterAnimatorParameters, ClimbWalk),
      GG_MEMBER(eCharacterAnimatorParameters, BalloonWarsIdle),
      GG_MEMBER(eCharacterAnimatorParameters, BalloonWarsFire),
  };
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eCharacterAnimatorLayers> {
  static constexpr std::array kMembers{GG_MEMBER(eCharacterAnimatorLayers, Base),
                                       GG_MEMBER(eCharacterAnimatorLayers, Fever)};
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eCharacterAnimatorEvents> {
  static constexpr std::array kMembers{GG_MEMBER(eCharacterAnimatorEvents, CreateBullet)};
};

template <>
struct EnumNames<ZR::Game::Data::GameConstants::eAnimatorParametersVideoFinger> {
  static constexpr std::array kMembers{GG_MEMBER(eAnimatorParametersVideoFinger, Down)};
};

#undef GG_MEMBER

}  // namespace ZandrelSDKSlim

// Defined after the member names, which it reads.
constexpr bool ZR::Game::Data::GameConstants::IsEvent(std::string_view eventName,
                                                      eCharacterAnimatorEvents member) {
  return eventName == Name(member);
}
