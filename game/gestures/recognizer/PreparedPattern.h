// A template normalized and turned into comparison form once, for one scale mode. Immutable after
// it is built, so recognitions on several threads may read one instance.
#pragma once

#include <memory>
#include <vector>

#include "game/gestures/recognizer/GesturePattern.h"
#include "game/gestures/recognizer/PreparedLine.h"

namespace GestureRecognizer {

struct PreparedPattern {
  struct Line {
    PreparedLine forward;
    // Present when the template lets the line be drawn either way.
    bool hasReversed = false;
    PreparedLine reversed;
  };

  // False for a template that can never match: one with an empty line or a non-finite point.
  bool usable = false;
  std::vector<Line> lines;

  static std::shared_ptr<const PreparedPattern> Build(const GesturePattern& pattern,
                                                      bool normalizeScale);
};

}  // namespace GestureRecognizer
