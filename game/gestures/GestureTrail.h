// The trail's thinning: of the stroke's points (in the drawing rectangle's space) keep the first,
// every inner point at a sharp turn or far enough from the last kept one, and the last; the spline
// then runs through the kept points.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/CatmullRom2D.h"

namespace ZR::Game::Objects {

class GestureTrail {
 public:
  // i_MinAngle: a point is a corner when the cosine of the turn at it is below this value;
  // i_MinDistance: a point is kept when strictly farther than this from the last kept point.
  static std::vector<Engine::Vector2> Retain(const std::vector<Engine::Vector2>& i_Points,
                                             float i_MinAngle, float i_MinDistance);

  // The trail's points for the stroke: empty below three points (a fresh trail stays empty),
  // else the spline through the retained points.
  static const std::vector<Engine::Vector2>* Smooth(const std::vector<Engine::Vector2>& i_Points,
                                                    float i_MinAngle, float i_MinDistance,
                                                    CatmullRom2D& io_Spline);
};

}  // namespace ZR::Game::Objects
