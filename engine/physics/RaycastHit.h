// What a ray query reports about the first collider it met.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  // Valid for the frame of the query (hits are read at once, never kept).
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// Whether queries report trigger colliders: as the physics world's global setting, never, always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Engine
