// A sprite drawn in the 3D scene, tinted and optionally mirrored.
#pragma once

#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Pairs a sprite with a tint and mirror flags for one renderer. The tint and flips live here and
// not in the sprite, so several renderers can show the same sprite differently.
class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { m_Sprite = std::move(sprite); }
  Color color() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  bool flipX() const { return m_FlipX; }
  void SetFlipX(bool flip) { m_FlipX = flip; }
  bool flipY() const { return m_FlipY; }
  void SetFlipY(bool flip) { m_FlipY = flip; }

 private:
  // Null until SetSprite is called; being const, a shared sprite cannot be altered through this
  // pointer.
  std::shared_ptr<const Sprite> m_Sprite;
  Color m_Color = Color::white();
  bool m_FlipX = false;
  bool m_FlipY = false;
};

}  // namespace Engine
