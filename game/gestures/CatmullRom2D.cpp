// Catmull-Rom sampling. A resolution below 1 counts as 1, and with a single sample per segment the
// last segment's sample sits on its end point (t = 1) instead of dividing by zero.
#include "game/gestures/CatmullRom2D.h"

#include <algorithm>
#include <stdexcept>

namespace ZR::Game::Objects {

using Engine::Vector2;

// Turns control points into a sampled curve and measures along it. The constructor only fixes the
// resolution and whether the curve closes; Update then copies the points and Generate rebuilds all
// the sample arrays together. The getters return references to those arrays, so the next Update
// changes what a caller still holds. Distance and GetPosition work on the straight lines between
// samples, not on the exact curve.
CatmullRom2D::CatmullRom2D(int i_Resolution, bool i_ClosedLoop)
    : m_Resolution(std::max(1, i_Resolution)), m_ClosedLoop(i_ClosedLoop) {}

void CatmullRom2D::Update(const std::vector<Vector2>& i_ControlPoints) {
  // Checked before anything is stored, so a rejected call keeps the previous curve; an empty list
  // would also make n - 1 wrap around in Generate.
  if (i_ControlPoints.empty()) throw std::invalid_argument("Invalid control points");
  m_ControlPoints = i_ControlPoints;
  Generate();
}

void CatmullRom2D::Generate() {
  const size_t n = m_ControlPoints.size();
  // An open curve has one segment fewer than points, a closed one adds the segment back to the
  // first point. A single open point gives no segments and so no samples, only a control point
  // entry.
  const size_t segments = n - 1 + (m_ClosedLoop ? 1 : 0);
  const size_t res = static_cast<size_t>(m_Resolution);
  m_SplinePoints.assign(res * segments, CatmullRomPoint{});
  m_SplinePositions.assign(res * segments, Vector2{});
  m_SplinePointsControlPoints.assign(n, CatmullRomPoint{});
  if (segments == 0) m_SplinePointsControlPoints[0].position = m_ControlPoints[0];

  for (size_t i = 0; i < segments; ++i) {
    const bool last = i + 1 == segments;
    const Vector2 start = m_ControlPoints[i];
    const Vector2 end = m_ControlPoints[(i + 1) % n];
    // At an open end the missing neighbour is replaced by the end point itself, which halves the
    // tangent: for x = 0, 10, 20 the first tangent is 5 and the middle one 10.
    Vector2 before = start;
    if (i > 0) {
      before = m_ControlPoints[i - 1];
    } else if (m_ClosedLoop) {
      before = m_ControlPoints[n - 1];
    }
    Vector2 after = end;
    if (m_ClosedLoop) {
      after = m_ControlPoints[(i + 2) % n];
    } else if (i + 2 < n) {
      after = m_ControlPoints[i + 2];
    }
    const Vector2 m0 = (end - before) * 0.5f;
    const Vector2 m1 = (after - start) * 0.5f;
    // Inner segments stop short of t = 1 because the next segment starts on that point; only the
    // last one includes its end. With 3 open points and resolution 4, t runs 0, 0.25, 0.5, 0.75
    // and then 0, 1/3, 2/3, 1.
    const float d = static_cast<float>(last ? res - 1 : res);
    for (size_t k = 0; k < res; ++k) {
      const float t = d > 0.0f ? static_cast<float>(k) / d : 1.0f;
      const float t2 = t * t;
      const float t3 = t2 * t;
      // The four Hermite weights are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the curve
      // meets both control points; at t = 0.5 they are 0.5, 0.125, 0.5, -0.125.
      const Vector2 p = start * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) +
                        end * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
      m_SplinePoints[i * res + k].position = p;
      m_SplinePositions[i * res + k] = p;
    }
    m_SplinePointsControlPoints[i].position = m_SplinePoints[i * res].position;
    // A closed spline's last segment ends on P[0], which already has its entry; the array holds n.
    if (last && i + 1 < n) {
      m_SplinePointsControlPoints[i + 1].position = m_SplinePoints[i * res + res - 1].position;
    }
  }
  m_Initialized = true;
}

void CatmullRom2D::RequireInitialized() const {
  if (!m_Initialized) throw std::logic_error("Spline not Initialized!");
}

const std::vector<Vector2>& CatmullRom2D::GetPoisitions() const {
  RequireInitialized();
  return m_SplinePositions;
}

const std::vector<CatmullRomPoint>& CatmullRom2D::GetPoints() const {
  RequireInitialized();
  return m_SplinePoints;
}

const std::vector<CatmullRomPoint>& CatmullRom2D::GetControlPoints() const {
  RequireInitialized();
  return m_SplinePointsControlPoints;
}

// Unlike the getters this does not throw before the first Update: with fewer than two samples the
// sum is simply 0.
float CatmullRom2D::Distance() const {
  float total = 0.0f;
  for (size_t i = 1; i < m_SplinePositions.size(); ++i) {
    total += Vector2::Distance(m_SplinePositions[i - 1], m_SplinePositions[i]);
  }
  return total;
}

Vector2 CatmullRom2D::GetPosition(float i_Distance) const {
  RequireInitialized();
  if (m_SplinePositions.empty()) return m_ControlPoints.empty() ? Vector2{} : m_ControlPoints[0];
  float walked = 0.0f;
  for (size_t i = 1; i < m_SplinePositions.size(); ++i) {
    const float step = Vector2::Distance(m_SplinePositions[i - 1], m_SplinePositions[i]);
    // Zero-length steps from coinciding samples are passed over, which also avoids dividing by
    // zero. For samples at x = 0, 3, 7 and distance 5, the second step gives t = (5 - 3) / 4 =
    // 0.5, so x = 5. A negative distance clamps to t = 0.
    if (walked + step >= i_Distance && step > 0.0f) {
      const float t = std::clamp((i_Distance - walked) / step, 0.0f, 1.0f);
      return m_SplinePositions[i - 1] + (m_SplinePositions[i] - m_SplinePositions[i - 1]) * t;
    }
    walked += step;
  }
  return m_SplinePositions.back();
}

}  // namespace ZR::Game::Objects
