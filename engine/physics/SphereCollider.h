// A ball-shaped collision volume of `radius` around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
 public:
  float radius() const { return m_Radius; }
  void SetRadius(float radius) {
    m_Radius = radius > 0.0f ? radius : 0.0f;
    ShapeChanged();
  }

  // The largest axis of the object's scale scales the radius, so the ball stays round.
  ColliderShape WorldShape() const override;

 private:
  float m_Radius = 0.5f;
};

}  // namespace Engine
