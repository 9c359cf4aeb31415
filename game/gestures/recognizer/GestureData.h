// A gesture as the recognizer sees it: one or more lines of 2D points (a drawn stroke or the
// lines of a template).
#pragma once

#include <vector>

#include "game/gestures/recognizer/GestureLine.h"

namespace GestureRecognizer {

struct GestureData {
  std::vector<GestureLine> lines;

  // The line being drawn; null while the gesture has no line yet.
  GestureLine* LastLine() { return lines.empty() ? nullptr : &lines.back(); }
  const GestureLine* LastLine() const { return lines.empty() ? nullptr : &lines.back(); }
};

}  // namespace GestureRecognizer
