// The box in world space: the object's rotation, its scale applied to the size.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = t.TransformPoint(center());
  shape.rotation = t.rotation();
  shape.halfExtents =
      Vector3::Scale(m_Size * 0.5f, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return shape;
}

}  // namespace Engine
