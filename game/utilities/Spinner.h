// Spins its node about the vertical axis (a coin, a pickup): Speed turns per second, from an
// angle drawn at random each time it is enabled so that a row of them never turns in step.
#pragma once

#include "engine/core/Component.h"

namespace ZR::Game::Objects {

class Spinner final : public Engine::Component {
 public:
  // Turns per second; negative spins the other way.
  float Speed = 0.5f;

  float Angle() const { return m_angle; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float m_angle = 0.0f;  // degrees
};

}  // namespace ZR::Game::Objects
