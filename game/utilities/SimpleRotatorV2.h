// Turns its node steadily about its own axes every frame: RotationVector degrees per second
// times Speed (the per-frame form of SimpleRotator, for nodes nothing else moves).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

class SimpleRotatorV2 final : public Engine::Component {
 public:
  float Speed = 1.0f;
  Engine::Vector3 RotationVector{0.0f, 90.0f, 0.0f};

 protected:
  void Update() override {
    transform().Rotate(RotationVector * (Speed * Engine::Time::deltaTime()));
  }
};

}  // namespace ZR::Game::Objects
