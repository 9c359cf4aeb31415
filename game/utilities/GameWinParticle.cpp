// The won round's particles.
#include "game/utilities/GameWinParticle.h"

#include "game/core/GameManagerBase.h"

namespace ZR::Game::Objects {

// Plays a particle system when a mini-game is won and clears it at LobbyQualified or on a game
// reset. Start clears it first, so nothing shows before a win. Both subscriptions capture a bare
// this, so OnDestroy has to drop them.
void GameWinParticle::Start() {
  stopAndClear();
  if (m_PhaseEvent != nullptr) {
    m_PhaseSubscription = m_PhaseEvent->Subscribe(
        [this](eGameCycleType i_Type) { gameCycleUpdatedCallback(i_Type); });
  }
  m_ResetSubscription =
      ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([this] { stopAndClear(); });
}

void GameWinParticle::OnDestroy() {
  m_PhaseSubscription.Reset();
  m_ResetSubscription.Reset();
}

void GameWinParticle::gameCycleUpdatedCallback(eGameCycleType i_Type) {
  switch (i_Type) {
    case eGameCycleType::MiniGameWin:
      if (Engine::ParticleSystem* particle = Particle.Get()) particle->Play();
      break;
    case eGameCycleType::LobbyQualified:
      stopAndClear();
      break;
    // Other phases leave a running effect alone.
    default:
      break;
  }
}

void GameWinParticle::stopAndClear() {
  if (Engine::ParticleSystem* particle = Particle.Get()) {
    particle->Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
  }
}

}  // namespace ZR::Game::Objects
