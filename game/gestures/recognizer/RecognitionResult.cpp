// The shared empty result, constant-initialised so that it is usable from any static initialiser.
#include "game/gestures/recognizer/RecognitionResult.h"

namespace GestureRecognizer {

constinit const RecognitionResult RecognitionResult::Empty{nullptr, Score(0.0f, 0.0f, 0.0f), 0.0f};

}  // namespace GestureRecognizer
