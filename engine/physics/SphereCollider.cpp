// The ball in world space.
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

// Builds the sphere afresh from the transform on each call; absolute values let a mirrored axis
// count in full, so scale (-3, 1, 2) turns radius 0.5 into 1.5.
ColliderShape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  const float s =
      Mathf::Max(std::fabs(scale.x), Mathf::Max(std::fabs(scale.y), std::fabs(scale.z)));
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = t.TransformPoint(center());
  shape.rotation = t.rotation();
  shape.radius = m_Radius * s;
  return shape;
}

}  // namespace Engine
