// The finger icon.
#include "game/ui/hud/VideoFinger.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/GameConstants.h"
#include "game/gestures/ButtonGestureInput.h"

namespace ZR::Game::UI {

// Drives a finger icon from two separate sources. The gesture input's tap events set the
// animator's bool through setDown, and LateUpdate places the icon from the mouse position each
// frame, pressed or not. The tap subscriptions last from OnEnable to OnDisable.
void VideoFinger::OnEnable() {
  Engine::Ref<VideoFinger> self(this);
  m_TapDownSubscription = Objects::ButtonGestureInput::TapDownListeners.Subscribe([self] {
    if (VideoFinger* live = self.Get()) live->setDown(true);
  });
  m_TapUpSubscription = Objects::ButtonGestureInput::TapUpListeners.Subscribe([self] {
    if (VideoFinger* live = self.Get()) live->setDown(false);
  });
}

void VideoFinger::OnDisable() {
  m_TapDownSubscription.Reset();
  m_TapUpSubscription.Reset();
}

// Without an animator the press is not shown, but the icon still follows the pointer.
void VideoFinger::setDown(bool i_IsDown) {
  if (Engine::Animator* animator = m_Animator.Get()) {
    animator->SetBool(
        Data::GameConstants::Name(Data::GameConstants::eAnimatorParametersVideoFinger::Down),
        i_IsDown);
  }
}

void VideoFinger::LateUpdate() {
  Engine::RectTransform* area = m_RectTransform.Get();
  Engine::RectTransform* icon = m_Icon.Get();
  if (area == nullptr || icon == nullptr) return;
  const Engine::Canvas* canvas = Engine::Canvas::Of(area->gameObject());
  // The screen point is converted with the camera of the area's canvas; without a canvas the
  // camera passed is null.
  const Engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  Engine::Vector2 local;
  // When the conversion fails the icon stays where it was last placed.
  if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *area, Engine::Input::Of(world()).mousePosition(), camera, local)) {
    icon->SetAnchoredPosition(local);
  }
}

}  // namespace ZR::Game::UI
