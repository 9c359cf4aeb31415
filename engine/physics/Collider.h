// The base of every collision volume on a scene object. A collider belongs to the nearest
// Rigidbody among its object and parents (it moves with that body); without one it is static
// scenery that bodies rest on. Triggers take part in queries only, never in contacts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Rigidbody;

// Surface response of a collider. Two touching colliders use the average of their values.
// rollingFriction is a length: the contact resists turning (rolling or spinning on the spot) with
// up to rollingFriction times the normal force as a torque, so round bodies come to rest.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  float rollingFriction = 0.005f;
};

class Collider : public Component {
 public:
  // Offset of the volume in the object's local space (scaled with it).
  Vector3 center() const { return m_Center; }
  void SetCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
  }
  bool isTrigger() const { return m_IsTrigger; }
  void SetIsTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    ShapeChanged();
  }
  const PhysicMaterial& material() const { return m_Material; }
  void SetMaterial(const PhysicMaterial& material) { m_Material = material; }

  // The body this collider moves with, or null for static scenery.
  Rigidbody* attachedRigidbody() const;

  // World-space axis-aligned box around the volume as it is now.
  Bounds bounds() const { return WorldShape().WorldBounds(); }
  // The point of the volume nearest to `point`; a point inside is returned unchanged.
  Vector3 ClosestPoint(Vector3 point) const { return WorldShape().ClosestPoint(point); }
  // The point of `bounds` nearest to `point` (cheaper, coarser).
  Vector3 ClosestPointOnBounds(Vector3 point) const { return bounds().ClosestPoint(point); }
  // This collider alone against a ray; a ray starting inside it does not hit it.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance);

  // The volume in world space, from the transform as it is now.
  virtual ColliderShape WorldShape() const = 0;
  // Moves whenever the volume changes.
  uint32_t shapeVersion() const { return m_ShapeVersion; }
  // Pairs set apart by PhysicsWorld::IgnoreCollision (kept until either collider is destroyed).
  bool IsIgnoring(const Collider& other) const;

 protected:
  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Every setter that changes the volume calls this: the physics world keeps the volume in its
  // body's frame (and the body's mass properties) until the count moves.
  void ShapeChanged() { ++m_ShapeVersion; }

 private:
  friend class PhysicsWorld;

  Vector3 m_Center;
  bool m_IsTrigger = false;
  PhysicMaterial m_Material;
  uint32_t m_ShapeVersion = 0;
  std::vector<Ref<Collider>> m_Ignored;

  // The physics world's memory of attachedRigidbody (it walks the parents and tests every
  // component): valid while no body was enabled, disabled or destroyed in the world since
  // (`m_BodyLayout`) and the parents above this object, up to the body's object or to the
  // root, are still the ones in `m_BodyChain`.
  Rigidbody* m_CachedBody = nullptr;
  uint64_t m_BodyLayout = 0;  // 0: nothing cached
  std::vector<Handle> m_BodyChain;
};

}  // namespace Engine
