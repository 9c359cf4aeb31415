// Destroys its object after a delay from its first run (a one-off effect that cleans up after
// itself), or on request.
#pragma once

#include "engine/core/Component.h"

namespace ZR::Game::Objects {

class Destroyer final : public Engine::Component {
 public:
  // Seconds of game time from the first run; none at or below 0.
  float m_Delay = -1.0f;

  // Destroys the object (at the end of the frame).
  void DestroyGO();
  // Deactivates the object.
  void DisableGO();

 protected:
  void Start() override;
};

}  // namespace ZR::Game::Objects
