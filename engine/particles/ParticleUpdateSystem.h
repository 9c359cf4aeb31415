// Steps every enabled particle system of the world once per frame, after the routines (so an
// effect played in Update or in a routine spawns the same frame) and before LateUpdate (so
// cameras and followers see this frame's particles), after the tweens and animators that move
// emitters (its place in engine/core/SystemOrder.h).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class ParticleSystem;

class ParticleUpdateSystem final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Particles;

  // Systems register while enabled (their OnEnable / OnDisable do this).
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  std::size_t systemCount() const { return m_Systems.size(); }

  void OnAfterRoutines() override;
  void OnSceneUnloaded() override { m_Systems.clear(); }

 private:
  std::vector<ParticleSystem*> m_Systems;
};

}  // namespace Engine
