// A physics body: the physics world moves its object by gravity, forces, contacts and joints in
// fixed steps. Forces, impulses and velocity changes added between steps are applied at the next
// step (as in the engines users know), so `velocity` reads unchanged until then.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class Collider;

// How an added force is read:
//   Force          newtons, over the step:              dv = F / m * dt
//   Acceleration   metres per second squared, over it:  dv = a * dt      (mass ignored)
//   Impulse        newton seconds, at once:             dv = J / m
//   VelocityChange metres per second, at once:          dv = dv          (mass ignored)
// Torques read the same way with the inertia tensor in place of the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes the solver may not move or turn the body along (world axes).
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class Rigidbody final : public Component {
 public:
  // Mass properties derived from the attached colliders (uniform density over their volumes), or
  // the overrides set below. `centerOfMass` is relative to the object's pivot in its rotated,
  // unscaled frame; the tensor is about the centre of mass in that frame.
  struct MassProperties {
    Vector3 centerOfMass;
    Matrix4x4 inertia;
    // The tensor's inverse (zero when it has none), derived once with the tensor: the solver
    // reads it every step.
    Matrix4x4 inverseInertia;
  };

  float mass() const { return m_Mass; }
  void SetMass(float mass) {
    m_Mass = mass > 1e-7f ? mass : 1e-7f;
    m_MassCacheValid = false;
  }
  // Linear drag: each step divides the velocity by (1 + drag * dt).
  float drag() const { return m_Drag; }
  void SetDrag(float drag) { m_Drag = drag > 0.0f ? drag : 0.0f; }
  float angularDrag() const { return m_AngularDrag; }
  void SetAngularDrag(float drag) { m_AngularDrag = drag > 0.0f ? drag : 0.0f; }
  bool useGravity() const { return m_UseGravity; }
  void SetUseGravity(bool useGravity);
  // A kinematic body is moved only by its transform and MovePosition/MoveRotation; dynamic
  // bodies rest on it and joints pull against it as against an immovable anchor.
  bool isKinematic() const { return m_IsKinematic; }
  void SetIsKinematic(bool isKinematic);
  bool detectCollisions() const { return m_DetectCollisions; }
  void SetDetectCollisions(bool detect) { m_DetectCollisions = detect; }
  RigidbodyConstraints constraints() const { return m_Constraints; }
  void SetConstraints(RigidbodyConstraints constraints) { m_Constraints = constraints; }

  Vector3 velocity() const { return m_Velocity; }
  void SetVelocity(Vector3 velocity);
  // Radians per second about world axes.
  Vector3 angularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(Vector3 angularVelocity);
  float maxAngularVelocity() const { return m_MaxAngularVelocity; }
  void SetMaxAngularVelocity(float value) { m_MaxAngularVelocity = value > 0.0f ? value : 0.0f; }

  Vector3 centerOfMass() const { return massProperties().centerOfMass; }
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass() {
    m_CustomCenterOfMass.reset();
    m_MassCacheValid = false;
  }
  Vector3 worldCenterOfMass() const;
  // The diagonal of the inertia tensor (kg m^2) in the body frame.
  Vector3 inertiaTensor() const;
  void SetInertiaTensor(Vector3 diagonal);
  void ResetInertiaTensor() {
    m_CustomInertia.reset();
    m_MassCacheValid = false;
  }
  MassProperties massProperties() const;
  // The same from a given collider list (the physics world passes the ones it grouped).
  MassProperties MassPropertiesFrom(const std::vector<const Collider*>& colliders) const;

  // The pose is the object's transform: setting it teleports the body.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  // Moves the body to the pose by the end of the next step: a kinematic body gets there along
  // the step (pushing and pulling what touches it or is jointed to it), a dynamic one teleports.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  // A push away from an explosion at `explosionPosition`:
  //   c = the point of the body's colliders nearest the explosion (its centre of mass when it has
  //       none); d = |c - explosionPosition|;
  //   radius > 0 and d > radius: nothing; otherwise the magnitude is
  //       force * (1 - d / radius)  (radius > 0)   or   force  (radius <= 0: no falloff);
  //   direction: from the explosion lowered by upwardsModifier, (explosionPosition - up *
  //       upwardsModifier), to the centre of mass (straight up when they coincide);
  //   applied at the centre of mass in `mode`, so an explosion never spins a body by itself.
  void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
  // The force AddExplosionForce would add (before the mode is applied), for inspection.
  Vector3 ExplosionForceVector(float explosionForce, Vector3 explosionPosition,
                               float explosionRadius, float upwardsModifier) const;
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // Sleeping bodies are not integrated. A body falls asleep after its mass-normalised kinetic
  // energy (0.5 v^2 + 0.5 w.Iw / m) stayed below sleepThreshold for 0.4 s (with everything it is
  // jointed to); forces, velocity changes, teleports, MovePosition and moving scenery wake it.
  bool IsSleeping() const { return m_Sleeping; }
  void Sleep();
  void WakeUp();
  float sleepThreshold() const { return m_SleepThreshold; }
  void SetSleepThreshold(float threshold) {
    m_SleepThreshold = threshold > 0.0f ? threshold : 0.0f;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Mass properties from the colliders' volumes expressed in the body's frame.
  MassProperties MassPropertiesOfShapes(const std::vector<ColliderShape>& relative) const;
  // The centre and tensor alone.
  MassProperties TensorOfShapes(const std::vector<ColliderShape>& relative) const;

  float m_Mass = 1.0f;
  float m_Drag = 0.0f;
  float m_AngularDrag = 0.05f;
  bool m_UseGravity = true;
  bool m_IsKinematic = false;
  bool m_DetectCollisions = true;
  RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
  Vector3 m_Velocity;
  Vector3 m_AngularVelocity;
  float m_MaxAngularVelocity = 7.0f;
  std::optional<Vector3> m_CustomCenterOfMass;
  std::optional<Vector3> m_CustomInertia;
  float m_SleepThreshold = 0.005f;

  // Accumulated until the next step.
  Vector3 m_Force, m_Acceleration, m_Impulse, m_VelocityChange;
  Vector3 m_Torque, m_AngularAcceleration, m_AngularImpulse, m_AngularVelocityChange;
  std::optional<Vector3> m_MovePosition;
  std::optional<Quaternion> m_MoveRotation;

  bool m_Sleeping = false;
  float m_CalmTime = 0.0f;
  // The pose the physics world last wrote; a different transform pose means someone moved it.
  bool m_HasWrittenPose = false;
  Vector3 m_WrittenPosition;
  Quaternion m_WrittenRotation = Quaternion::identity();

  // The physics world's bookkeeping: the body's place in its list while registered, and what it
  // derived from the attached colliders. The colliders' shapes in the body frame and the mass
  // properties stay valid while the same colliders are attached, none changed its volume, and
  // neither the local poses between them and the body nor the body's scale moved
  // (`m_ShapeKey`); the mass settings clear `m_MassCacheValid` themselves.
  int m_SolverIndex = -1;
  bool m_MassCacheValid = false;
  std::vector<Handle> m_CachedColliders;
  std::vector<uint32_t> m_ShapeKey;
  std::vector<ColliderShape> m_CachedShapes;
  MassProperties m_CachedMass;
};

}  // namespace Engine
