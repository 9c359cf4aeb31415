// A capsule collision volume: a segment along one local axis (`direction` 0 = X, 1 = Y, 2 = Z)
// swept by `radius`; `height` is the full length, caps included.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return m_Radius; }
  void SetRadius(float radius) {
    m_Radius = radius > 0.0f ? radius : 0.0f;
    ShapeChanged();
  }
  float height() const { return m_Height; }
  void SetHeight(float height) {
    m_Height = height > 0.0f ? height : 0.0f;
    ShapeChanged();
  }
  int direction() const { return m_Direction; }
  // Values outside 0..2 are clamped.
  void SetDirection(int direction) {
    m_Direction = direction < 0 ? 0 : (direction > 2 ? 2 : direction);
    ShapeChanged();
  }

  // The scale along the axis stretches the height; the larger of the other two scales the
  // radius. A height below twice the radius gives a ball.
  ColliderShape WorldShape() const override;

 private:
  float m_Radius = 0.5f;
  float m_Height = 2.0f;
  int m_Direction = 1;
};

}  // namespace Engine
