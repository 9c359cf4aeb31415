// An opponent's pace in one mini-game, on top of the delay table: a constant factor drawn once at
// the countdown's end (exactly 1 when the template does not use one) and, in the running and
// climbing mini-games only, speed bursts that alternate with pauses. The settings are those of
// the opponent template (assets/characters/opponents.json).
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/GameConstants.h"
#include "game/core/RangeValue.h"

namespace ZR::Game::Characters {

// Speed bursts: after a pause drawn from DelayToWork, the delay is multiplied by a draw of
// DelayKof for a time drawn from TimeWork, then the next pause begins.
struct FastDelayData {
  bool IsWork = false;
  Data::RangeValue DelayKof{1.0f};
  Data::RangeValue TimeWork{1.0f};
  Data::RangeValue DelayToWork{5.0f};

  friend void DescribeRecord(Engine::RecordSchema<FastDelayData>& r);
};

// The constant factor of one opponent for one mini-game, drawn from Kof.
struct StaticKofData {
  bool IsWork = false;
  Data::RangeValue Kof{1.0f};

  friend void DescribeRecord(Engine::RecordSchema<StaticKofData>& r);
};

// The editor-set values of the opponent template.
struct CharacterEnemyTemplateData {
  static constexpr const char* kAssetPath = "characters/opponents.json";

  Characters::FastDelayData m_FastDelayData;
  Characters::StaticKofData m_StaticKofData;

  friend void DescribeRecord(Engine::RecordSchema<CharacterEnemyTemplateData>& r);
};

class OpponentPace {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  // Only races and climbs have bursts.
  static bool HasBursts(eMiniGameType i_MiniGame) {
    return i_MiniGame == eMiniGameType::Running || i_MiniGame == eMiniGameType::Climbing;
  }

  // The countdown ended: the constant factor is drawn (1 when unused) and the burst factor is 1.
  // Returns whether the burst routine is to run.
  bool Begin(eMiniGameType i_MiniGame, const FastDelayData& i_Fast, const StaticKofData& i_Static) {
    m_StaticKof = i_Static.IsWork ? i_Static.Kof.Value() : 1.0f;
    m_FastDelayKof = 1.0f;
    return i_Fast.IsWork && HasBursts(i_MiniGame);
  }

  void StartBurst(const FastDelayData& i_Fast) { m_FastDelayKof = i_Fast.DelayKof.Value(); }
  void EndBurst() { m_FastDelayKof = 1.0f; }

  // The wait for a delay from the table, with both factors as they are now.
  float Wait(float i_Delay) const { return i_Delay * m_FastDelayKof * m_StaticKof; }

  float StaticKof() const { return m_StaticKof; }
  float FastDelayKof() const { return m_FastDelayKof; }

 private:
  float m_StaticKof = 1.0f;
  float m_FastDelayKof = 1.0f;
};

}  // namespace ZR::Game::Characters
