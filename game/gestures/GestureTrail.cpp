// Thinning by turn and distance, as the trail is rebuilt after every appended point.
#include "game/gestures/GestureTrail.h"

namespace ZR::Game::Objects {

using Engine::Vector2;

// Thins a stroke and runs the spline through what is left. Smooth thins the whole stroke again on
// each call and returns the points held by the caller's spline, so they change with its next
// update.
std::vector<Vector2> GestureTrail::Retain(const std::vector<Vector2>& i_Points, float i_MinAngle,
                                          float i_MinDistance) {
  std::vector<Vector2> kept;
  if (i_Points.empty()) return kept;
  kept.reserve(i_Points.size());
  kept.push_back(i_Points.front());
  for (size_t i = 1; i + 1 < i_Points.size(); ++i) {
    const Vector2 point = i_Points[i];
    const Vector2 last = kept.back();
    bool keep = false;
    if (kept.size() >= 2) {
      const Vector2 d1 = (last - kept[kept.size() - 2]).normalized();
      const Vector2 d2 = (point - last).normalized();
      // The dot product of unit directions is the turn's cosine: with a limit of 0.5, a right
      // angle (0) is kept and a 45 degree turn (0.71) is not.
      keep = Vector2::Dot(d1, d2) < i_MinAngle;
    }
    if (!keep) keep = Vector2::Distance(point, last) > i_MinDistance;
    if (keep) kept.push_back(point);
  }
  // A single point is already in as the first.
  if (i_Points.size() > 1) kept.push_back(i_Points.back());
  return kept;
}

const std::vector<Vector2>* GestureTrail::Smooth(const std::vector<Vector2>& i_Points,
                                                 float i_MinAngle, float i_MinDistance,
                                                 CatmullRom2D& io_Spline) {
  if (i_Points.size() < 3) return nullptr;
  io_Spline.Update(Retain(i_Points, i_MinAngle, i_MinDistance));
  return &io_Spline.GetPoisitions();
}

}  // namespace ZR::Game::Objects
