// Keeping the label over its anchor.
#include "game/minigames/balloonwars/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ZR::Game::Objects {

// Projects the anchor through the main camera and places the label there. A depth of zero or less
// switches off only the Graphic, so this keeps running and can show it again.
void WorldLabel::LateUpdate() {
  const Engine::Transform* anchor = m_Anchor.Get();
  const Engine::Camera* camera = Engine::Camera::main();
  if (anchor == nullptr || camera == nullptr) return;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
  const bool visible = screen.z > 0.0f;
  if (auto* graphic = GetComponent<Engine::Graphic>()) graphic->SetEnabled(visible);
  if (!visible) return;
  const Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  auto& rect = Engine::RectTransform::Ensure(gameObject());
  // Pixels from the screen's bottom left, in the canvas's units.
  rect.SetAnchors(Engine::Vector2::zero(), Engine::Vector2::zero());
  // With a scale factor of 2, pixel (800, 600) becomes (400, 300); a missing canvas or a
  // non-positive factor counts as 1.
  rect.SetAnchoredPosition(Engine::Vector2{screen.x, screen.y} / (scale > 0.0f ? scale : 1.0f));
}

}  // namespace ZR::Game::Objects
