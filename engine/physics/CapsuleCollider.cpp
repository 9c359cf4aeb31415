// The capsule in world space.
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

// Builds the world-space capsule from the transform, taking absolute scales so that mirrored
// objects keep positive sizes.
ColliderShape CapsuleCollider::WorldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const float along = scales[m_Direction];
  // The modulo wraps to the other two axes: direction 2 reads scales 0 and 1.
  const float across = Mathf::Max(scales[(m_Direction + 1) % 3], scales[(m_Direction + 2) % 3]);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.center = t.TransformPoint(center());
  shape.rotation = t.rotation();
  shape.axis =
      m_Direction == 0 ? Vector3::right() : (m_Direction == 1 ? Vector3::up() : Vector3::forward());
  shape.radius = m_Radius * across;
  // At unit scale the defaults give 2 * 0.5 - 0.5 = 0.5.
  shape.halfSegment = Mathf::Max(0.0f, m_Height * along * 0.5f - shape.radius);
  return shape;
}

}  // namespace Engine
