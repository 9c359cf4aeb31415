// Building the comparison form of lines. Every value is computed from the same two points with
// the same operations as the profile of the rotated loop would be, so the tables hold exactly
// the bits a direct computation gives.
#include "game/gestures/recognizer/PreparedLine.h"
#include "game/gestures/recognizer/StrictFloat.h"

#include <cstddef>

#include "game/gestures/recognizer/LineProfiles.h"

namespace GestureRecognizer {

PreparedLine PreparedLine::Open(const std::vector<Engine::Vector2>& points) {
  PreparedLine line;
  line.closed = false;
  line.x.reserve(points.size());
  line.y.reserve(points.size());
  for (const Engine::Vector2& p : points) {
    line.x.push_back(p.x);
    line.y.push_back(p.y);
  }
  line.angles = LineProfiles::CalcAngles(points);
  line.curvature = LineProfiles::CalcCurvature(points);
  return line;
}

PreparedLine PreparedLine::Closed(const std::vector<Engine::Vector2>& points) {
  PreparedLine line;
  line.closed = true;
  const std::size_t m = points.size();
  const std::size_t stored = 2 * m + kBlockPadding;
  auto at = [&](std::size_t r) { return points[r % m]; };
  // Lays a per-point table out twice over (plus padding) so that reads at r + i need no modulo.
  auto doubled = [&](const std::vector<float>& once) {
    std::vector<float> table(stored);
    for (std::size_t r = 0; r < stored; ++r)
      table[r] = once[r < m ? r : (r < 2 * m ? r - m : (r - 2 * m) % m)];
    return table;
  };

  std::vector<float> xs(m), ys(m);
  for (std::size_t r = 0; r < m; ++r) {
    xs[r] = points[r].x;
    ys[r] = points[r].y;
  }
  line.loopX = doubled(xs);
  line.loopY = doubled(ys);

  // Ten-point chords serve both the curvature and the shortest direction span: the 0..360
  // direction is the signed one turned by a full circle when negative, the same bits either way.
  std::vector<float> chord(m);
  for (std::size_t r = 0; r < m; ++r) {
    const Engine::Vector2 from = points[r];
    const Engine::Vector2 to = at(r + LineProfiles::kReach);
    chord[r] = LineProfiles::DirectionDegrees(to.x - from.x, to.y - from.y);
  }
  std::vector<float> turn(m);
  for (std::size_t r = 0; r < m; ++r) {
    const std::size_t before = (r + m - LineProfiles::kReach % m) % m;
    turn[r] = LineProfiles::DeltaAngle(chord[before], chord[r]);
  }
  line.loopCurvature = doubled(turn);

  std::vector<float> once(m);
  for (int span = kMinSpan; span <= kMaxSpan; ++span) {
    for (std::size_t r = 0; r < m; ++r) {
      if (span == LineProfiles::kReach) {
        once[r] = chord[r] < 0.0f ? chord[r] + 360.0f : chord[r];
      } else {
        const Engine::Vector2 from = points[r];
        const Engine::Vector2 to = at(r + static_cast<std::size_t>(span));
        once[r] = LineProfiles::PositiveDirectionDegrees(to.x - from.x, to.y - from.y);
      }
    }
    line.loopDirections[static_cast<std::size_t>(span - kMinSpan)] = doubled(once);
  }
  return line;
}

}  // namespace GestureRecognizer
