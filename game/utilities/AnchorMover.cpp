// The looping anchored-position animation.
#include "game/utilities/AnchorMover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace ZandrelSDKSlim {

// Supplies the anchored-position tween for the animator base. The position is recorded only once,
// because a later reading could catch the rectangle mid-move; until a rectangle is found, every
// call through init tries again.
bool AnchorMover::init() {
  if (!m_WasInit) {
    m_rectTransform = GetComponent<Engine::RectTransform>();
    if (Engine::RectTransform* rect = m_rectTransform.Get()) {
      m_InitialPosition = rect->anchoredPosition();
      m_WasInit = true;
    }
  }
  return m_rectTransform.Get() != nullptr;
}

void AnchorMover::RestoreInitialValue() {
  if (init()) m_rectTransform->SetAnchoredPosition(m_InitialPosition);
}

Engine::Tweening::Tween AnchorMover::CreateTween() {
  if (!init()) return {};
  return Engine::Tweening::AnchorPos(*m_rectTransform, FinalPosition, Duration);
}

}  // namespace ZandrelSDKSlim
