// Angle arithmetic for rotation tweens: the shortest way between two sets of Euler angles.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine::Tweening {

class EulerAngles {
 public:
  // The signed turn from `from` to `to` in degrees, in (-180, 180]: the shortest turn.
  static float DeltaAngle(float from, float to);

  // The per-axis shortest turn from one set of Euler angles (degrees) to another.
  static Vector3 ShortestChange(Vector3 from, Vector3 to);
};

}  // namespace Engine::Tweening
