// The opponent's AI and burst routines.
#include "game/characters/CharacterEnemy.h"

#include "engine/core/Log.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/IMiniGameActions.h"
#include "game/characters/OpponentDelay.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Characters {

void CharacterEnemy::onLevelStarted() {
  // The constant factor is drawn before the first wait, so it holds for every action of this
  // mini-game, the first included.
  const bool bursts =
      m_Pace.Begin(CharacterSignals::CurrentMiniGame(), m_FastDelayData, m_StaticKofData);
  StartCoroutine(aiRoutine());
  if (bursts) StartCoroutine(fastDelayRoutine());
}

Engine::Routine CharacterEnemy::aiRoutine() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr) {
    Engine::Log::Warning("CharacterEnemy: no configuration, so no delay table; the opponent stays");
    co_return;
  }
  const Data::DelayToNextStepData& table = config->Characters.CharacterEnemy.DelayToStep;
  while (true) {
    // Positive when the opponent is ahead: 12 actions against the player's 9 give a lead of 3.
    // Lead and level are read afresh before each wait.
    const int lead = m_GestureCount - CharacterPlayer::s_PlayerGestureCount;
    const int level = Managers::StorageManager::Instance().CurrentLevel();
    // Wait() uses the factors as they stand when the wait begins, so a burst that starts or ends
    // meanwhile affects only the next one. A table delay of 2 s with a burst factor of 0.5 and a
    // constant factor of 1.2 gives 1.2 s.
    co_await Engine::Seconds(m_Pace.Wait(OpponentDelay::GetDelay(table, lead, level)));
    if (auto* miniGame = dynamic_cast<IMiniGameActions*>(MiniGame())) miniGame->CreateAction(*this);
  }
}

Engine::Routine CharacterEnemy::fastDelayRoutine() {
  // The pause comes first, so the opponent starts with a burst factor of 1. The loop relies on
  // both ranges being above 0, which the record's check demands.
  co_await Engine::Seconds(m_FastDelayData.DelayToWork.Value());
  while (true) {
    m_Pace.StartBurst(m_FastDelayData);
    co_await Engine::Seconds(m_FastDelayData.TimeWork.Value());
    m_Pace.EndBurst();
    co_await Engine::Seconds(m_FastDelayData.DelayToWork.Value());
  }
}

}  // namespace ZR::Game::Characters
