// Image settings; every change that alters the drawn picture marks the graphic dirty.
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Stores the image's settings; a setter returns early when its value, after any clamping, is
// unchanged, so repeated calls cause no rebuild. Only a new sprite also marks the material dirty.
void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  if (sprite == m_Sprite) return;
  m_Sprite = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type == m_Type) return;
  m_Type = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == m_FillMethod) return;
  m_FillMethod = method;
  m_FillOrigin = 0;  // origins mean different things per method
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  // The range depends on the current fill method, so the method has to be set before the origin:
  // asking for 3 while filling horizontally stores 1, and SetFillMethod puts the origin back to 0.
  const int maxOrigin =
      m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical ? 1 : 3;
  origin = Mathf::Clamp(origin, 0, maxOrigin);
  if (origin == m_FillOrigin) return;
  m_FillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount == m_FillAmount) return;
  m_FillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == m_FillClockwise) return;
  m_FillClockwise = clockwise;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == m_PreserveAspect) return;
  m_PreserveAspect = preserve;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!m_Sprite) return;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  const float ppu = m_Sprite->pixelsPerUnit > 0.0f ? m_Sprite->pixelsPerUnit : 100.0f;
  RectTransform& rt = rectTransform();
  rt.SetAnchorMax(rt.anchorMin());
  // A 200x100 sprite at 50 pixels per unit, on a canvas with a reference of 100, is scaled by 2 to
  // 400x200. The size delta is the full size only because the anchors were made equal above.
  rt.SetSizeDelta(m_Sprite->size() * (reference / ppu));
  SetVerticesDirty();
}

}  // namespace Engine
