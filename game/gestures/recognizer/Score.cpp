// The score formula. Its float operations are kept in one fixed order because every comparison
// of two matches, and so every tie, depends on the exact value.
#include "game/gestures/recognizer/Score.h"
#include "game/gestures/recognizer/StrictFloat.h"

namespace GestureRecognizer {

namespace {

// NaN passes through unchanged, so a comparison that produced NaN never beats anything.
float Clamp01(float v) {
  if (v < 0.0f) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

}  // namespace

float Score::score() const {
  const float p = Clamp01(1.0f - positionDistance / 50.0f);
  const float c = Clamp01(1.0f - curvatureDistance / 50.0f);
  const float a = Clamp01(1.0f - angleDistance / 50.0f);
  return Clamp01((4.0f * p + c + a) / 6.0f);
}

void Score::InitMax() { *this = MaxDistance; }

}  // namespace GestureRecognizer
