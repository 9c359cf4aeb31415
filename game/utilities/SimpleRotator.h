// Turns its node steadily about its own axes: RotationVector degrees per second times Speed, in
// the pass chosen (per frame, per physics step, or after every frame's updates, to follow a
// node moved in that pass).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

class SimpleRotator final : public Engine::Component {
 public:
  enum class eUpdateType : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

  eUpdateType UpdateType = eUpdateType::Update;
  float Speed = 1.0f;
  Engine::Vector3 RotationVector{0.0f, 90.0f, 0.0f};

 protected:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void rotate(float i_Seconds);
};

}  // namespace ZR::Game::Objects
