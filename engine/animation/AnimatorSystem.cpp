// The per-frame animator pass. Receivers may enable, disable or destroy animators while it runs,
// so it walks a snapshot of handles.
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine {

void AnimatorSystem::Register(Animator* animator) {
  if (std::find(m_Animators.begin(), m_Animators.end(), animator) == m_Animators.end()) {
    m_Animators.push_back(animator);
  }
}

void AnimatorSystem::Unregister(Animator* animator) {
  m_Animators.erase(std::remove(m_Animators.begin(), m_Animators.end(), animator),
                    m_Animators.end());
}

void AnimatorSystem::OnAfterRoutines() {
  // The snapshot's storage is kept from frame to frame (a pass started from within this one
  // finds it taken and uses its own).
  std::vector<Ref<Animator>> snapshot = std::move(m_Snapshot);
  snapshot.assign(m_Animators.begin(), m_Animators.end());
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.Get();
    if (animator == nullptr || !animator->isActiveAndEnabled()) continue;
    animator->Advance(animator->updateMode() == AnimatorUpdateMode::UnscaledTime
                          ? Time::unscaledDeltaTime()
                          : Time::deltaTime());
  }
  snapshot.clear();
  m_Snapshot = std::move(snapshot);
}

}  // namespace Engine
