// Particles on the physics step.
#include "game/utilities/FixedTimeParticleSystem.h"

#include "engine/core/Time.h"

namespace ZR::Game::Objects {

void FixedTimeParticleSystem::Awake() {
  // Stepped by the frame as well, it would run twice as fast as the physics step.
  if (Engine::ParticleSystem* system = ps.Get()) system->SetAutoStep(false);
}

void FixedTimeParticleSystem::Play() {
  Engine::ParticleSystem* system = ps.Get();
  if (system == nullptr) return;
  system->SetAutoStep(false);
  system->Simulate(0.0f, true);
  playing = true;
}

void FixedTimeParticleSystem::FixedUpdate() {
  if (!playing) return;
  if (Engine::ParticleSystem* system = ps.Get()) system->Simulate(Engine::Time::fixedDeltaTime());
}

}  // namespace ZR::Game::Objects
