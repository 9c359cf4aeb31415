// Collider registration with the physics world, and the queries every volume shares.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// Finds the owning body by a search through the parents on each call, tests rays against the
// current world shape, and ties registration in the physics world to enabling and disabling.
// Ignored pairs outlast a disable and are released on destruction.
Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
  const Vector3 unit = direction.normalized();
  // A direction too short to normalize counts as a miss.
  if (unit == Vector3::zero()) return false;
  float distance = 0.0f;
  Vector3 normal;
  if (!WorldShape().Raycast(origin, unit, maxDistance, distance, normal)) return false;
  // unit has length 1, so distance is in world units whatever the length of direction. hit is
  // written only on success.
  hit.point = origin + unit * distance;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = this;
  return true;
}

void Collider::OnEnable() { world().System<PhysicsWorld>().Register(this); }

void Collider::OnDisable() { world().System<PhysicsWorld>().Unregister(this); }

bool Collider::IsIgnoring(const Collider& other) const {
  for (const Ref<Collider>& c : m_Ignored) {
    if (c.Get() == &other) return true;
  }
  return false;
}

void Collider::OnDestroy() {
  for (const Ref<Collider>& c : m_Ignored) {
    if (Collider* other = c.Get()) PhysicsWorld::IgnoreCollision(*this, *other, false);
  }
  m_Ignored.clear();
}

}  // namespace Engine
