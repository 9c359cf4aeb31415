// One line of a gesture: its points in drawing order and whether the shape closes on itself.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace GestureRecognizer {

struct GestureLine {
  std::vector<Engine::Vector2> points;
  // A closed line's end joins its start; its comparison may then begin at any of its points.
  bool closedLine = false;
};

}  // namespace GestureRecognizer
