// What a recognition found: the best template, its distances and how long the search took.
#pragma once

#include "game/gestures/recognizer/GesturePattern.h"
#include "game/gestures/recognizer/Score.h"

namespace GestureRecognizer {

struct RecognitionResult {
  // The best template; null when no template scored above 0.
  GesturePatternPtr gesture;
  // The best template's distances; MaxDistance when gesture is null.
  Score score = Score::MaxDistance;
  // Seconds the recognition took.
  float recognitionTime = 0.0f;

  // A shared result with no template and all distances 0: its score reads 1, so whoever receives
  // it must test gesture for null rather than trust the score.
  static const RecognitionResult Empty;
};

}  // namespace GestureRecognizer
