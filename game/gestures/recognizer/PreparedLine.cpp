// Building the comparison form of lines. Every value is computed from the same two points with
// the same operations as the profile of the rotated loop would be, so the tables hold exactly
// the bits a direct computation gives.
#include "game/gestures/recognizer/PreparedLine.h"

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

  line.loopX.assign(stored, 0.0f);
  line.loopY.assign(stored, 0.0f);
  for (std::size_t r = 0; r < stored; ++r) {
    line.loopX[r] = at(r).x;
    line.loopY[r] = at(r).y;
  }

  std::vector<float> chord(m);
  for (std::size_t r = 0; r < m; ++r) {
    const Engine::Vector2 from = at(r);
    const Engine::Vector2 to = at(r + LineProfiles::kReach);
    chord[r] = LineProfiles::DirectionDegrees(to.x - from.x, to.y - from.y);
  }
  line.loopCurvature.assign(stored, 0.0f);
  for (std::size_t r = 0; r < stored; ++r) {
    const std::size_t here = r % m;
    const std::size_t before = (here + m - LineProfiles::kReach % m) % m;
    line.loopCurvature[r] = LineProfiles::DeltaAngle(chord[before], chord[here]);
  }

  for (int span = kMinSpan; span <= kMaxSpan; ++span) {
    std::vector<float>& table = line.loopDirections[static_cast<std::size_t>(span - kMinSpan)];
    table.assign(stored, 0.0f);
    std::vector<float> once(m);
    for (std::size_t r = 0; r < m; ++r) {
      const Engine::Vector2 from = at(r);
      const Engine::Vector2 to = at(r + static_cast<std::size_t>(span));
      once[r] = LineProfiles::PositiveDirectionDegrees(to.x - from.x, to.y - from.y);
    }
    for (std::size_t r = 0; r < stored; ++r) table[r] = once[r % m];
  }
  return line;
}

}  // namespace GestureRecognizer
