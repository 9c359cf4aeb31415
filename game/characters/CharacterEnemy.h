// A computer opponent: no input, only a timer that asks its mini-game for its next move. The
// delay comes from the shared delay table (stretched by its lead over the player and by the
// player's level), times a constant factor drawn per mini-game and, in races and climbs, speed
// bursts; it comes alive when the start countdown ends.
#pragma once

#include "engine/core/Routine.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/OpponentPace.h"

namespace ZR::Game::Characters {

class CharacterEnemy final : public CharacterBase {
 public:
  eCharacterType TypeCharacter() const override { return eCharacterType::Enemy; }

  // The template's settings.
  void SetTemplateData(const CharacterEnemyTemplateData& i_Data) {
    m_FastDelayData = i_Data.m_FastDelayData;
    m_StaticKofData = i_Data.m_StaticKofData;
  }
  float StaticKof() const { return m_Pace.StaticKof(); }
  float FastDelayKof() const { return m_Pace.FastDelayKof(); }

 protected:
  // The AI starts, with bursts in races and climbs when the template has them.
  void onLevelStarted() override;

 private:
  Engine::Routine aiRoutine();
  Engine::Routine fastDelayRoutine();

  FastDelayData m_FastDelayData;
  StaticKofData m_StaticKofData;
  OpponentPace m_Pace;
};

}  // namespace ZR::Game::Characters
