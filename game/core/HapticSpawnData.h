// The haptics settings: which game events vibrate, with which vibration type and priority, and
// the player's stored vibration switch.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Data {

// The game events that may vibrate (the haptic spawn manager's event list).
enum class eHapticEvent : int32_t {
  CorrectGesture = 0,
  InCorrectGesture = 1,
  LevelWin = 2,
  LevelFail = 3,
  TimerGoSimple = 4,
  TimeGoLast = 5,
};

// The vibration library's types.
enum class eHapticTypes : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
};

struct HapticData {
  bool IsWork = true;
  eHapticEvent Event = eHapticEvent::CorrectGesture;
  eHapticTypes HapticType = eHapticTypes::Selection;
  // Only values of 0 or more can win a frame's competition.
  int32_t Priority = 0;

  template <class V>
  void Visit(V& v) {
    v("IsWork", IsWork);
    v("Event", Event);
    v("HapticType", HapticType);
    v("Priority", Priority);
  }
};

struct HapticSpawnData {
  std::vector<HapticData> m_HapticDatas;

  // The stored vibration switch "IsVibrationOn".
  bool IsWork() const;
  void SetIsWork(bool on) const;

  // The first record of that event, or null.
  const HapticData* GetHapticData(eHapticEvent event) const {
    return GameConstants::FindByType(m_HapticDatas, &HapticData::Event, event);
  }

  template <class V>
  void Visit(V& v) {
    v("m_HapticDatas", m_HapticDatas);
  }
};

}  // namespace ZR::Game::Data

template <>
struct ZandrelSDKSlim::EnumNames<ZR::Game::Data::eHapticEvent> {
  using E = ZR::Game::Data::eHapticEvent;
  static constexpr std::array kMembers{
      GG_ENUM_MEMBER(E, CorrectGesture), GG_ENUM_MEMBER(E, InCorrectGesture),
      GG_ENUM_MEMBER(E, LevelWin),       GG_ENUM_MEMBER(E, LevelFail),
      GG_ENUM_MEMBER(E, TimerGoSimple),  GG_ENUM_MEMBER(E, TimeGoLast)};
};

template <>
struct ZandrelSDKSlim::EnumNames<ZR::Game::Data::eHapticTypes> {
  using E = ZR::Game::Data::eHapticTypes;
  static constexpr std::array kMembers{
      GG_ENUM_MEMBER(E, Selection),   GG_ENUM_MEMBER(E, Success),
      GG_ENUM_MEMBER(E, Warning),     GG_ENUM_MEMBER(E, Failure),
      GG_ENUM_MEMBER(E, LightImpact), GG_ENUM_MEMBER(E, MediumImpact),
      GG_ENUM_MEMBER(E, HeavyImpact)};
};
