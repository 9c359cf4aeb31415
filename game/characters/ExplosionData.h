// A reusable description of an explosion's push: how hard (a range, drawn per body), how far it
// reaches and how much it lifts. Exploding a set of bodies frees them (switched on, dynamic,
// moved under the level root so they are cleared with the level) and pushes each away from the
// explosion's centre as one impulse.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RangeValue.h"

namespace ZR::Game::Data {

struct ExplosionData {
  RangeValue m_Force;
  // Not above 0 means unset: such an explosion reaches nothing useful (see IsCorrectValues).
  float m_Radius = -1.0f;
  float m_UpModiefer = 0.0f;

  // A radius above 0 and both ends of the force above 0.
  bool IsCorrectValues() const {
    return m_Radius > 0.0f && m_Force.Min > 0.0f && m_Force.Max > 0.0f;
  }

  // Frees every present body and pushes it from `i_Position`, one force draw per body.
  void Explosion(std::span<Engine::Rigidbody* const> i_Bodies, Engine::Vector3 i_Position) const;
  void Explosion(const std::vector<Engine::Ref<Engine::Rigidbody>>& i_Bodies,
                 Engine::Vector3 i_Position) const;

  // Where freed pieces go: the level root, so they go with the level. The tournament installs
  // the source (the characters do not include it); without one a piece keeps its parent.
  using LevelRootSource = Engine::Transform* (*)();
  static inline LevelRootSource s_LevelRootSource = nullptr;
  static Engine::Transform* LevelRoot() {
    return s_LevelRootSource != nullptr ? s_LevelRootSource() : nullptr;
  }
  // Moves the node under the level root (keeping its world pose) and switches it on.
  static void Free(Engine::Transform& i_Node);

  friend void DescribeRecord(Engine::RecordSchema<ExplosionData>& r);
};

}  // namespace ZR::Game::Data
