// Shared behaviour of canvas graphics.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

// Works out a graphic's drawn alpha, rectangle, canvas and pointer hits from its game object on
// each call, keeping only its own colour and flags.
void Graphic::SetColor(Color color) {
  if (color == m_Color) return;
  m_Color = color;
  SetVerticesDirty();
}

Color Graphic::drawnColor() const {
  // A colour alpha of 0.5 under groups with an effective alpha of 0.5 is drawn at 0.25; m_Color
  // itself stays as set.
  return m_Color.WithAlpha(m_Color.a * CanvasGroup::EffectiveAlpha(gameObject()));
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled() || !m_RaycastTarget) return false;
  // Despite the const, rectTransform() may add a missing component here, so the cheap flags are
  // tested first.
  if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                          eventCamera)) {
    return false;
  }
  return CanvasGroup::BlocksRaycasts(gameObject());
}

}  // namespace Engine
