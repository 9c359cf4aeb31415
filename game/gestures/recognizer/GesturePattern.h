// A recognizer template: the lines a gesture should look like and how strictly the drawing order
// and directions must follow them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/recognizer/GestureData.h"

namespace GestureRecognizer {

struct GesturePattern {
  // The catalogue maps templates to gesture types by this string, not by object identity.
  std::string id;
  // Kept with the template for authoring tools; recognition never reads it.
  std::vector<Engine::Vector2> points;
  // The template's lines in authoring coordinates (any scale: they are normalized at every use).
  GestureData gesture;
  // True: the drawn lines must come in the template's order; false: every order is tried.
  bool useLinesOrder = false;
  // True: each line must be drawn in the template's direction; false: reversed lines count too.
  bool useLinesDirections = false;
};

// Templates are shared between the catalogue, the recognizer's list and the results that name
// them, so a result stays valid after the list it came from has been refilled.
using GesturePatternPtr = std::shared_ptr<const GesturePattern>;

}  // namespace GestureRecognizer
