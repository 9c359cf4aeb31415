// The hint that follows a point of the scene.
#include "game/tutorial/TutorialFollowUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZR::Game::UI {

// Reprojects the stored scene point on each late update, so one SetFollow call is enough for the
// hint to keep its place while the camera moves.
void TutorialFollowUI::LateUpdate() {
  Engine::RectTransform* self = m_Self.Get();
  Engine::RectTransform* parent = m_Parent.Get();
  const Engine::Camera* sceneCamera = Engine::Camera::main();
  if (self == nullptr || parent == nullptr || sceneCamera == nullptr) return;
  const Engine::Vector3 screen = sceneCamera->WorldToScreenPoint(m_FollowPosition);
  const Engine::Canvas* canvas = Engine::Canvas::Of(parent->gameObject());
  const Engine::Camera* uiCamera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *parent, {screen.x, screen.y}, uiCamera, local)) {
    // A failed conversion gives no usable point, so the hint stays where it was last placed.
    return;
  }
  // Starting from the current position lets an axis whose flag is off keep its value; with the
  // default flags just x changes.
  Engine::Vector2 position = self->anchoredPosition();
  if (m_FollowX) position.x = local.x;
  if (m_FollowY) position.y = local.y;
  self->SetAnchoredPosition(position);
}

}  // namespace ZR::Game::UI
