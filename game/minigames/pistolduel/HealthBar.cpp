// The health bar's change of length.
#include "game/minigames/pistolduel/HealthBar.h"

#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Objects {

// Turns a share of lives into the bar's x scale, at once or through a tween that a newer change
// replaces.
void HealthBar::SetProgress(float i_Progress, bool i_IsAnimation) {
  m_SetProgressTween.Kill();
  Engine::Transform* progress = m_Progress.Get();
  if (progress == nullptr) return;
  // Two of five lives give an x scale of 0.4; values outside the range end at an empty or full
  // bar.
  const Engine::Vector3 scale{Engine::Mathf::Clamp01(i_Progress), 1.0f, 1.0f};
  if (!i_IsAnimation) {
    progress->SetLocalScale(scale);
    return;
  }
  m_SetProgressTween =
      Engine::Tweening::ScaleTo(*progress, scale, 0.1f).SetEase(Engine::Tweening::Ease::OutSine);
}

void HealthBar::OnDisable() { m_SetProgressTween.Kill(); }

}  // namespace ZR::Game::Objects
