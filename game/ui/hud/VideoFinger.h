// A finger icon that mirrors the player's touch (for recordings of play): it presses down while
// a stroke is drawn on the drawing zone and follows the pointer across its area every frame. The
// icon is anchored at the area's pivot, so its anchored position is the area's local point.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/RectTransform.h"

namespace ZR::Game::UI {

class VideoFinger final : public Engine::Component {
 public:
  // Editor-set: the icon's animator (bool "Down"), the icon and the area it moves in.
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Engine::RectTransform> m_Icon;
  Engine::Ref<Engine::RectTransform> m_RectTransform;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void setDown(bool i_IsDown);

  Engine::Subscription m_TapDownSubscription;
  Engine::Subscription m_TapUpSubscription;
};

}  // namespace ZR::Game::UI
