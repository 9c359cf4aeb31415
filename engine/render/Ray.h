// A half-line from an origin along a unit direction: what a screen point means in the 3D world.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised; a zero direction keeps the default forward.
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_) {
    const Vector3 d = direction_.normalized();
    if (d != Vector3::zero()) direction = d;
  }

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
