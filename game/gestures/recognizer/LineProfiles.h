// The per-point direction and curvature profiles of a line, and the angle arithmetic they share.
// Every function here fixes the order of its float operations: a cached profile must equal, bit
// for bit, the profile computed afresh for the same points.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace GestureRecognizer {

class LineProfiles {
 public:
  // Samples on each side of a point that its direction and curvature look at.
  static constexpr int kReach = 10;

  // Direction of (dx, dy) in degrees, -180..180.
  static float DirectionDegrees(float dx, float dy);
  // Direction of (dx, dy) in degrees, 0..360 (negative directions turned by a full circle).
  static float PositiveDirectionDegrees(float dx, float dy);
  // Shortest signed angle from one direction to another, each within one turn: -180..180.
  static float DeltaAngle(float from, float to);

  // Per point i: the direction from point max(i-10, 0) to point min(i+10, count-1), 0..360.
  static std::vector<float> CalcAngles(const std::vector<Engine::Vector2>& points);
  // Ten zeros, then for i = 10 .. count-11 the turn from the chord arriving at i to the chord
  // leaving it (each spanning ten points), then ten zeros.
  static std::vector<float> CalcCurvature(const std::vector<Engine::Vector2>& points);
};

}  // namespace GestureRecognizer
