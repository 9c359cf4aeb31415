// The 2D spline that smooths the gesture trail: uniform Catmull-Rom in Hermite form through the
// thinned stroke points, `resolution` samples per segment, the last sample landing exactly on the
// last control point.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace ZR::Game::Objects {

struct CatmullRomPoint {
  Engine::Vector2 position;
};

class CatmullRom2D {
 public:
  CatmullRom2D(int i_Resolution, bool i_ClosedLoop);

  // Sets the control points and regenerates the curve; throws std::invalid_argument
  // "Invalid control points" for an empty array.
  void Update(const std::vector<Engine::Vector2>& i_ControlPoints);

  // The sampled curve; these throw std::logic_error "Spline not Initialized!" before the first
  // Update.
  const std::vector<Engine::Vector2>& GetPoisitions() const;
  const std::vector<CatmullRomPoint>& GetPoints() const;
  const std::vector<CatmullRomPoint>& GetControlPoints() const;

  // Summed length of the sampled polyline.
  float Distance() const;
  // The point at that arc length along the samples (the last sample past the end).
  Engine::Vector2 GetPosition(float i_Distance) const;

  int resolution() const { return m_Resolution; }
  bool closedLoop() const { return m_ClosedLoop; }

 private:
  void Generate();
  void RequireInitialized() const;

  int m_Resolution;
  bool m_ClosedLoop;
  bool m_Initialized = false;
  std::vector<Engine::Vector2> m_ControlPoints;
  std::vector<CatmullRomPoint> m_SplinePoints;
  std::vector<Engine::Vector2> m_SplinePositions;
  std::vector<CatmullRomPoint> m_SplinePointsControlPoints;
};

}  // namespace ZR::Game::Objects
