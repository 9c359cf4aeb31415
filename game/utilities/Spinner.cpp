// The spin about the vertical axis.
#include "game/utilities/Spinner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace ZR::Game::Objects {

void Spinner::OnEnable() { m_angle = Engine::Random::RangeInclusive(0.0f, 360.0f); }

void Spinner::Update() {
  m_angle += Speed * 360.0f * Engine::Time::deltaTime();
  // Kept within a turn: a float angle that grows for an hour loses the precision of a frame's step.
  if (m_angle >= 360.0f || m_angle <= -360.0f) m_angle = std::fmod(m_angle, 360.0f);
  transform().SetRotation(Engine::Quaternion::AngleAxis(-m_angle, Engine::Vector3::up()));
}

}  // namespace ZR::Game::Objects
