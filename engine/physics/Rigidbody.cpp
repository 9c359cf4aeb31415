// Body settings, accumulated forces and mass properties; the physics world does the stepping.
#include "engine/physics/Rigidbody.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Colliders that move with `body` and take part in contacts.
std::vector<const Collider*> SolidCollidersOf(const Rigidbody& body) {
  std::vector<const Collider*> out;
  for (const Collider* c : body.gameObject().GetComponentsInChildren<Collider>()) {
    // The search below the object can also reach a collider that is attached to another body, so
    // the attachment test keeps each shape's volume counted for one body only.
    if (c->isActiveAndEnabled() && !c->isTrigger() && c->attachedRigidbody() == &body) {
      out.push_back(c);
    }
  }
  return out;
}

// Sums the 3x3 rotation part only; the fourth row and column of the running sum keep their values,
// and TensorOfShapes sets the last diagonal entry itself.
void AddInto(Matrix4x4& sum, const Matrix4x4& term) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) sum(r, c) += term(r, c);
  }
}

// The accumulator a force (or torque) of that mode adds to until the next step.
Vector3& Accumulator(ForceMode mode, Vector3& force, Vector3& acceleration, Vector3& impulse,
                     Vector3& velocityChange) {
  switch (mode) {
    case ForceMode::Acceleration:
      return acceleration;
    case ForceMode::Impulse:
      return impulse;
    case ForceMode::VelocityChange:
      return velocityChange;
    case ForceMode::Force:
      break;
  }
  return force;
}

}  // namespace

void Rigidbody::SetUseGravity(bool useGravity) {
  // Only a real change wakes the body, so setting the same value again leaves a sleeping body
  // asleep.
  if (useGravity != m_UseGravity) WakeUp();
  m_UseGravity = useGravity;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (isKinematic == m_IsKinematic) return;
  m_IsKinematic = isKinematic;
  if (isKinematic) {
    // Becoming kinematic drops motion and everything accumulated. AddForce and AddTorque refuse
    // input while the body is kinematic, so a leftover push from before would otherwise wait and
    // act once it turned dynamic again.
    m_Velocity = m_AngularVelocity = Vector3::zero();
    m_Force = m_Acceleration = m_Impulse = m_VelocityChange = Vector3::zero();
    m_Torque = m_AngularAcceleration = m_AngularImpulse = m_AngularVelocityChange = Vector3::zero();
  }
  WakeUp();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  m_Velocity = velocity;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
  m_AngularVelocity = angularVelocity;
  WakeUp();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  m_CustomCenterOfMass = local;
  m_MassCacheValid = false;
}

void Rigidbody::SetInertiaTensor(Vector3 diagonal) {
  const float floor = 1e-9f;
  m_CustomInertia = Vector3::Max(diagonal, {floor, floor, floor});
  m_MassCacheValid = false;
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vector3 Rigidbody::inertiaTensor() const {
  // Reads the diagonal only: products of inertia off the diagonal are lost, so for shapes lying
  // askew to the body's axes these are not the principal moments.
  const Matrix4x4 inertia = massProperties().inertia;
  return {inertia(0, 0), inertia(1, 1), inertia(2, 2)};
}

Rigidbody::MassProperties Rigidbody::massProperties() const {
  // Collects the colliders and recomputes on each call, without reading the cached mass; callers
  // needing several values should fetch the properties once.
  return MassPropertiesFrom(SolidCollidersOf(*this));
}

Rigidbody::MassProperties Rigidbody::MassPropertiesFrom(
    const std::vector<const Collider*>& colliders) const {
  const Vector3 pivot = position();
  const Quaternion frame = rotation();
  std::vector<ColliderShape> shapes;
  shapes.reserve(colliders.size());
  for (const Collider* c : colliders) shapes.push_back(c->WorldShape().RelativeTo(pivot, frame));
  return MassPropertiesOfShapes(shapes);
}

Rigidbody::MassProperties Rigidbody::MassPropertiesOfShapes(
    const std::vector<ColliderShape>& shapes) const {
  MassProperties props = TensorOfShapes(shapes);
  // A tensor without an inverse yields the zero matrix, which turns any torque into no angular
  // acceleration.
  props.inverseInertia = props.inertia.TryInverse().value_or(Matrix4x4::zero());
  return props;
}

Rigidbody::MassProperties Rigidbody::TensorOfShapes(
    const std::vector<ColliderShape>& shapes) const {
  MassProperties props;
  props.inertia = Matrix4x4::identity();
  if (shapes.empty()) {
    // Without colliders the body behaves as a unit cube.
    props.centerOfMass = m_CustomCenterOfMass.value_or(Vector3::zero());
    // A cube of side 1 has m * (1 + 1) / 12 = m / 6 about each axis, so mass 3 gives 0.5.
    const Vector3 d = m_CustomInertia.value_or(Vector3::one() * (m_Mass / 6.0f));
    props.inertia(0, 0) = d.x;
    props.inertia(1, 1) = d.y;
    props.inertia(2, 2) = d.z;
    return props;
  }
  std::vector<float> volumes;
  float totalVolume = 0.0f;
  Vector3 weightedCenter;
  for (const ColliderShape& shape : shapes) {
    // The tiny minimum gives flat shapes a share of the mass and keeps the divisions by
    // totalVolume away from zero.
    const float volume = Mathf::Max(shape.Volume(), 1e-9f);
    volumes.push_back(volume);
    totalVolume += volume;
    weightedCenter += shape.center * volume;
  }
  // Volume-weighted mean: volumes 1 and 3 centred at x = 0 and x = 4 give 12 / 4 = 3. A custom
  // centre replaces it and is then also the point the tensor below is taken about.
  props.centerOfMass = m_CustomCenterOfMass.value_or(weightedCenter / totalVolume);
  // A custom tensor is taken as it stands, along the body's axes, with no shift for the centre of
  // mass.
  if (m_CustomInertia) {
    props.inertia(0, 0) = m_CustomInertia->x;
    props.inertia(1, 1) = m_CustomInertia->y;
    props.inertia(2, 2) = m_CustomInertia->z;
    return props;
  }
  Matrix4x4 sum = Matrix4x4::zero();
  for (size_t i = 0; i < shapes.size(); ++i) {
    // Mass is split by volume: a body of mass 8 with volumes 1 and 3 gives its shapes 2 and 6.
    const float m = m_Mass * volumes[i] / totalVolume;
    const Matrix4x4 r = Matrix4x4::Rotate(shapes[i].rotation);
    // R * I * R^T turns the shape's own tensor into the body's axes, so that the terms can be
    // added.
    AddInto(sum, r * shapes[i].InertiaAboutCenter(m) * r.transpose());
    // Parallel axes: the shape's own centre is away from the body's centre of mass.
    const Vector3 d = shapes[i].center - props.centerOfMass;
    const float dd = d.sqrMagnitude();
    const float ds[3] = {d.x, d.y, d.z};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // For m = 2 and d = (3, 0, 0) this adds 2 * (9 - 9) = 0 about x and 18 about y and z.
        sum(row, col) += m * ((row == col ? dd : 0.0f) - ds[row] * ds[col]);
      }
    }
  }
  // A flat or thin volume has no inertia about one axis; a floor keeps the tensor invertible.
  const float floor = 1e-6f * m_Mass;
  for (int i = 0; i < 3; ++i) sum(i, i) = Mathf::Max(sum(i, i), floor);
  // The sum started from zero; without this 1 the 4x4 matrix would be singular and have no
  // inverse.
  sum(3, 3) = 1.0f;
  props.inertia = sum;
  return props;
}

Vector3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::SetPosition(Vector3 p) {
  transform().SetPosition(p);
  WakeUp();
}

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetRotation(Quaternion q) {
  transform().SetRotation(q);
  WakeUp();
}

void Rigidbody::MovePosition(Vector3 p) {
  // Only stored here: the transform stays put until a step takes the target, and a later call
  // before then replaces it.
  m_MovePosition = p;
  WakeUp();
}

void Rigidbody::MoveRotation(Quaternion q) {
  m_MoveRotation = q.normalized();
  WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (m_IsKinematic) return;
  Accumulator(mode, m_Force, m_Acceleration, m_Impulse, m_VelocityChange) += force;
  WakeUp();
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
  // Turned to world axes with the rotation at the time of the call; later turning before the step
  // does not change it.
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass: an arm of (1, 0, 0) with force (0, 10, 0) gives
  // torque (0, 0, 10).
  AddTorque(Vector3::Cross(worldPosition - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (m_IsKinematic) return;
  Accumulator(mode, m_Torque, m_AngularAcceleration, m_AngularImpulse, m_AngularVelocityChange) +=
      torque;
  WakeUp();
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

Vector3 Rigidbody::ExplosionForceVector(float explosionForce, Vector3 explosionPosition,
                                        float explosionRadius, float upwardsModifier) const {
  const Vector3 com = worldCenterOfMass();
  // Stays at the centre of mass when the body has no solid colliders.
  Vector3 nearest = com;
  float best = std::numeric_limits<float>::infinity();
  for (const Collider* c : SolidCollidersOf(*this)) {
    const Vector3 p = c->ClosestPoint(explosionPosition);
    const float d2 = (p - explosionPosition).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      nearest = p;
    }
  }
  const float distance = Vector3::Distance(nearest, explosionPosition);
  if (explosionRadius > 0.0f && distance > explosionRadius) return Vector3::zero();
  // With radius 10 and distance 4 the factor is 0.6; it reaches 0 at the radius itself.
  const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
  // Lowering the origin tilts the direction upwards only; distance and falloff still use the real
  // explosion position.
  const Vector3 origin = explosionPosition - Vector3::up() * upwardsModifier;
  Vector3 direction = (com - origin).normalized();
  if (direction == Vector3::zero()) direction = Vector3::up();
  return direction * (explosionForce * falloff);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
  if (m_IsKinematic) return;
  const Vector3 force =
      ExplosionForceVector(explosionForce, explosionPosition, explosionRadius, upwardsModifier);
  // Returning here keeps an explosion out of range from waking a sleeping body, as AddForce wakes
  // even for a zero force.
  if (force == Vector3::zero()) return;
  AddForce(force, mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Spin adds w x r: w = (0, 0, 2) at r = (1, 0, 0) from the centre of mass adds (0, 2, 0).
  return m_Velocity + Vector3::Cross(m_AngularVelocity, worldPoint - worldCenterOfMass());
}

void Rigidbody::Sleep() {
  // Accumulated forces are not cleared here, only the velocities.
  m_Sleeping = true;
  m_Velocity = m_AngularVelocity = Vector3::zero();
}

void Rigidbody::WakeUp() {
  m_Sleeping = false;
  // Restarting the calm time makes the body earn its whole quiet period again before it can fall
  // asleep.
  m_CalmTime = 0.0f;
}

void Rigidbody::OnEnable() { world().System<PhysicsWorld>().Register(this); }

void Rigidbody::OnDisable() { world().System<PhysicsWorld>().Unregister(this); }

}  // namespace Engine
