// Runs a particle system on the physics step instead of the frame (sparks that must keep pace
// with bodies, whatever the frame rate): Play restarts it from time 0, and while playing every
// fixed step advances it by the fixed time step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace ZR::Game::Objects {

class FixedTimeParticleSystem final : public Engine::Component {
 public:
  // Stepped only from here: the frame's own step of it is turned off when this component wakes.
  Engine::Ref<Engine::ParticleSystem> ps;
  bool playing = false;

  void Play();
  void Stop() { playing = false; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace ZR::Game::Objects
