// Brings a drawn gesture and a template into the same form before they are compared: closed
// lines closed, everything scaled into the unit square, every line resampled to 101 points evenly
// spaced along its length.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/recognizer/GestureData.h"

namespace GestureRecognizer {

class GestureNormalizer {
 public:
  // Points per resampled line (the recognizer's Detail + 1).
  static constexpr int kSamples = 101;

  // A gesture can be normalized when it has at least one line, every line has a point and
  // every coordinate is finite.
  static bool IsUsable(const GestureData& data);

  // Each step builds new lines and keeps every line's closedLine flag.
  static GestureData NormalizeData(const GestureData& data, bool normalizeScale);

  // A closed line gets one extra point, 0.99 of the way from its last point back to its first.
  static GestureData NormalizeClosedLines(const GestureData& data);
  // Maps every point into the bounding square of all lines (aspect kept, narrower extent
  // centred), clamped to 0..1; a gesture without extent maps to (0, 0).
  static GestureData NormalizeScale(const GestureData& data);
  // kSamples points at even arc-length fractions of the line. A line without length (one point,
  // or all points equal) becomes 51 copies of its first point and 50 of its last.
  static std::vector<Engine::Vector2> NormalizeDistribution(
      const std::vector<Engine::Vector2>& points);
};

}  // namespace GestureRecognizer
