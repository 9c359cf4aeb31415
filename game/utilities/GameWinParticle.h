// The particles of a won round (confetti over the winner): they play when the player's round is
// won and stop, cleared, when the lobby takes over again or the game resets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Objects {

class GameWinParticle final : public Engine::Component {
 public:
  using eGameCycleType = Data::GameConstants::eGameCycleType;
  using PhaseEvent = Engine::Event<eGameCycleType>;

  Engine::Ref<Engine::ParticleSystem> Particle;

  // The tournament's phase broadcast (the game cycle's UpdateListeners), which the scene hands
  // over: the tournament clears its level root with this folder's helpers, so these utilities
  // cannot include it. Set before the component first runs; without it only resets are heard.
  void SetPhaseEvent(PhaseEvent* i_Event) { m_PhaseEvent = i_Event; }

  void gameCycleUpdatedCallback(eGameCycleType i_Type);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void stopAndClear();

  PhaseEvent* m_PhaseEvent = nullptr;
  Engine::Subscription m_PhaseSubscription;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::Objects
