// Advances every enabled Animator of the world once per frame, after the routines (so parameters
// set in Update and in routines count the same frame) and before LateUpdate.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class Animator;

class AnimatorSystem final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Animators;
  // Animators register while enabled (their OnEnable / OnDisable do this).
  void Register(Animator* animator);
  void Unregister(Animator* animator);
  std::size_t animatorCount() const { return m_Animators.size(); }

  void OnAfterRoutines() override;
  void OnSceneUnloaded() override { m_Animators.clear(); }

 private:
  std::vector<Animator*> m_Animators;
  std::vector<Ref<Animator>> m_Snapshot;
};

}  // namespace Engine
