// Compares one drawn line with one template line by the three distances (position, curvature,
// direction). A closed template line is compared from each of its points as the start.
#pragma once

#include "game/gestures/recognizer/PreparedLine.h"
#include "game/gestures/recognizer/Score.h"

namespace GestureRecognizer {

class LineComparer {
 public:
  // Open template line: the drawn line against it from its first point.
  static Score Linear(const PreparedLine& drawn, const PreparedLine& pattern);
  // Closed template line: the best of the comparisons starting at each loop point (the first
  // start, or a later one strictly better by score).
  static Score Circular(const PreparedLine& drawn, const PreparedLine& pattern);
  // The same result as Circular without vector instructions; the portable build runs this one.
  static Score CircularPortable(const PreparedLine& drawn, const PreparedLine& pattern);
  // Linear or Circular, as the template line asks.
  static Score Compare(const PreparedLine& drawn, const PreparedLine& pattern) {
    return pattern.closed ? Circular(drawn, pattern) : Linear(drawn, pattern);
  }
};

}  // namespace GestureRecognizer
