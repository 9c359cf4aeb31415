// Angle arithmetic for rotation tweens.
#include "engine/tween/EulerAngles.h"

#include <cmath>

namespace Engine::Tweening {

float EulerAngles::DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);  // (-360, 360)
  if (delta > 180.0f) delta -= 360.0f;
  // From 350 to 10 the remainder is -340, and this step turns it into 20. The inclusive test makes
  // an exact half turn +180, never -180.
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

Vector3 EulerAngles::ShortestChange(Vector3 from, Vector3 to) {
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

}  // namespace Engine::Tweening
