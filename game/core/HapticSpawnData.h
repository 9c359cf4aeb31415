// The haptics settings: which game events vibrate, with which vibration type and priority, and
// the player's stored vibration switch.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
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

  friend void DescribeRecord(Engine::RecordSchema<HapticData>& r);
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

  friend void DescribeRecord(Engine::RecordSchema<HapticSpawnData>& r);
};

}  // namespace ZR::Game::Data

GG_ENUM_NAMES(ZR::Game::Data::eHapticEvent, CorrectGesture, InCorrectGesture, LevelWin, LevelFail,
              TimerGoSimple, TimeGoLast);

GG_ENUM_NAMES(ZR::Game::Data::eHapticTypes, Selection, Success, Warning, Failure, LightImpact,
              MediumImpact, HeavyImpact);
