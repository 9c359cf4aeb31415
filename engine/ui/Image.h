// A picture on a canvas: a sprite tinted by the graphic's colour, drawn whole, sliced, tiled or
// partly filled (progress bars, radial timers).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<const Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  // The texture drawn: the sprite's, or null for a plain coloured rectangle.
  std::shared_ptr<const Texture> mainTexture() const {
    return m_Sprite ? m_Sprite->texture : nullptr;
  }

  Type type() const { return m_Type; }
  void SetType(Type type);
  FillMethod fillMethod() const { return m_FillMethod; }
  void SetFillMethod(FillMethod method);
  // Where filling starts: for horizontal 0 = left, 1 = right; vertical 0 = bottom, 1 = top;
  // radial the corner or edge index counted from the bottom (0..3).
  int fillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(int origin);
  // How much of the image shows when filled, 0..1 (clamped).
  float fillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool clockwise);
  bool preserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool preserve);

  // Sizes the rectangle to the sprite's pixels as the canvas sees them (the sprite's pixels per
  // unit against the canvas's reference); the anchors collapse to a point. No sprite: no change.
  void SetNativeSize();

 private:
  std::shared_ptr<const Sprite> m_Sprite;
  Type m_Type = Type::Simple;
  FillMethod m_FillMethod = FillMethod::Radial360;
  int m_FillOrigin = 0;
  float m_FillAmount = 1.0f;
  bool m_FillClockwise = true;
  bool m_PreserveAspect = false;
};

}  // namespace Engine
