// Tweens of the interface: colour and alpha of any graphic (images, texts, polylines), alpha of a
// canvas group, an image's fill amount and a rectangle's anchored position. Each tween targets the
// component, dies quietly with it, and is killed by KillTarget(&component).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace Engine

namespace Engine::Tweening {

Tween ColorTo(Graphic& graphic, Color endValue, float duration);
// Only the alpha channel moves; the colour's other channels stay as they are at each step.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
Tween FillAmount(Image& image, float endValue, float duration);
Tween AnchorPos(RectTransform& rect, Vector2 endValue, float duration);
int Kill(Graphic& graphic, bool complete = false);

}  // namespace Engine::Tweening
