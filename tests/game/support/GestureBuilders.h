// Small builders for gestures and templates used by the recognizer's tests and benchmark.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/GesturePattern.h"

namespace GestureTest {

using Points = std::vector<Engine::Vector2>;

// Builds recognizer input from point lists in one nested expression: lines become gestures, and a
// gesture with an id and matching flags becomes a pattern. Arguments taken by value are moved
// onward, so a caller's own vector changes only if it is moved in.
inline GestureRecognizer::GestureLine Line(Points points, bool closed = false) {
  GestureRecognizer::GestureLine line;
  line.points = std::move(points);
  line.closedLine = closed;
  return line;
}

inline GestureRecognizer::GestureData Gesture(
    std::initializer_list<GestureRecognizer::GestureLine> lines) {
  GestureRecognizer::GestureData data;
  // Elements of an initializer list are const, so the lines are copied here, not moved.
  data.lines.assign(lines.begin(), lines.end());
  return data;
}

inline GestureRecognizer::GestureData Stroke(Points points) {
  return Gesture({Line(std::move(points))});
}

inline std::shared_ptr<GestureRecognizer::GesturePattern> Pattern(
    std::string id, GestureRecognizer::GestureData gesture, bool useLinesDirections = false,
    bool useLinesOrder = false) {
  auto pattern = std::make_shared<GestureRecognizer::GesturePattern>();
  pattern->id = std::move(id);
  pattern->gesture = std::move(gesture);
  pattern->useLinesDirections = useLinesDirections;
  pattern->useLinesOrder = useLinesOrder;
  return pattern;
}

// Returns a new list, so {a, b, c} gives {c, b, a} and an empty list stays empty.
inline Points Reversed(Points points) { return Points(points.rbegin(), points.rend()); }

}  // namespace GestureTest
