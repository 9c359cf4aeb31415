// A box-shaped collision volume: `size` in the object's local space, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
 public:
  Vector3 size() const { return m_Size; }
  void SetSize(Vector3 size) {
    m_Size = Vector3::Max(size, Vector3::zero());
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 private:
  Vector3 m_Size = Vector3::one();
};

}  // namespace Engine
