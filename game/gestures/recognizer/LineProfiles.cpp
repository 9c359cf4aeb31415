// Direction and curvature profiles. The curvature reuses each ten-point chord's direction for the
// turn arriving at a point and for the turn leaving the point ten samples earlier: the same
// vector, so the same bits, at half the trigonometry.
#include "game/gestures/recognizer/LineProfiles.h"
#include "game/gestures/recognizer/StrictFloat.h"

#include <cmath>
#include <cstddef>

namespace GestureRecognizer {

float LineProfiles::DirectionDegrees(float dx, float dy) { return std::atan2(dy, dx) * 57.29578f; }

float LineProfiles::PositiveDirectionDegrees(float dx, float dy) {
  float angle = DirectionDegrees(dx, dy);
  if (angle < 0.0f) angle += 360.0f;
  return angle;
}

float LineProfiles::DeltaAngle(float from, float to) {
  // Both inputs lie within one turn, so one correction brings the difference into -180..180.
  float d = to - from;
  if (d > 180.0f) {
    d -= 360.0f;
  } else if (d < -180.0f) {
    d += 360.0f;
  }
  return d;
}

std::vector<float> LineProfiles::CalcAngles(const std::vector<Engine::Vector2>& points) {
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(points.size());
  std::vector<float> angles(points.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const Engine::Vector2 from = points[static_cast<std::size_t>(i - kReach < 0 ? 0 : i - kReach)];
    const Engine::Vector2 to =
        points[static_cast<std::size_t>(i + kReach > count - 1 ? count - 1 : i + kReach)];
    angles[static_cast<std::size_t>(i)] = PositiveDirectionDegrees(to.x - from.x, to.y - from.y);
  }
  return angles;
}

std::vector<float> LineProfiles::CalcCurvature(const std::vector<Engine::Vector2>& points) {
  const std::size_t count = points.size();
  const std::size_t inner = count >= 2 * kReach + 1 ? count - 2 * kReach : 0;
  std::vector<float> curvature(inner + 2 * kReach, 0.0f);
  if (inner == 0) return curvature;
  // chord[j]: direction from point j to point j+10, for every j whose chord is used.
  std::vector<float> chord(count - kReach);
  for (std::size_t j = 0; j + kReach < count; ++j) {
    chord[j] =
        DirectionDegrees(points[j + kReach].x - points[j].x, points[j + kReach].y - points[j].y);
  }
  for (std::size_t i = kReach; i + kReach < count; ++i) {
    curvature[i] = DeltaAngle(chord[i - kReach], chord[i]);
  }
  return curvature;
}

}  // namespace GestureRecognizer
