// Puppet drive: mode blend, pin and muscle springs from the weights (formulas in Puppet.h).
#include "engine/physics/Puppet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverBody.h"

namespace Engine {
namespace {

// The spring of a pin of weight w on a body with mass (or inertia) `amount`: infinite at 1.
float PinStiffness(float w, float perUnit, float amount) {
  if (w >= 1.0f) return Mathf::Infinity;
  if (w <= 0.0f) return 0.0f;
  return perUnit * amount * w / (1.0f - w);
}

float Damping(float fractionOfCritical, float stiffness, float amount) {
  if (std::isinf(stiffness) || stiffness <= 0.0f) return 0.0f;
  return fractionOfCritical * 2.0f * std::sqrt(stiffness * amount);
}

}  // namespace

int Puppet::AddMuscle(Rigidbody& body, Transform& target, MuscleGroup group, int parent) {
  if (parent >= muscleCount()) {
    Log::Warning("Puppet '" + name() + "': parent muscle " + std::to_string(parent) +
                 " does not exist; the muscle becomes a root");
    parent = -1;
  }
  Muscle m;
  m.group = group;
  m.body = &body;
  m.target = &target;
  m.parent = parent < 0 ? -1 : parent;
  const Quaternion inverse = Quaternion::Inverse(target.rotation());
  m.offsetPosition = inverse * (body.position() - target.position());
  m.offsetRotation = (inverse * body.rotation()).normalized();

  GameObject& go = body.gameObject();
  auto& pin = go.AddComponent<ConfigurableJoint>();
  pin.SetAutoConfigureConnectedAnchor(false);
  m.pin = &pin;
  if (m.parent >= 0) {
    if (Rigidbody* parentBody = m_Muscles[static_cast<size_t>(m.parent)].body.Get()) {
      auto& joint = go.AddComponent<ConfigurableJoint>();
      joint.SetLinearMotion(ConfigurableJointMotion::Locked);
      joint.SetConnectedBody(parentBody);
      m.joint = &joint;
    }
  }
  m_Muscles.push_back(m);
  m_LastTargetPosition.emplace_back();
  m_LastTargetRotation.emplace_back();
  m_HasLastTarget.push_back(false);
  return muscleCount() - 1;
}

Puppet::Muscle& Puppet::GetMuscle(int index) {
  return m_Muscles[static_cast<size_t>(Mathf::Clamp(index, 0, muscleCount() - 1))];
}

const Puppet::Muscle& Puppet::GetMuscle(int index) const {
  return m_Muscles[static_cast<size_t>(Mathf::Clamp(index, 0, muscleCount() - 1))];
}

std::vector<int> Puppet::MusclesOf(MuscleGroup group) const {
  std::vector<int> out;
  for (int i = 0; i < muscleCount(); ++i) {
    if (m_Muscles[static_cast<size_t>(i)].group == group) out.push_back(i);
  }
  return out;
}

void Puppet::SetPinWeight(float weight) { m_PinWeight = Mathf::Clamp01(weight); }

void Puppet::SetMuscleWeight(float weight) { m_MuscleWeight = Mathf::Clamp01(weight); }

void Puppet::SetMode(Mode mode, float blendTime) {
  m_Mode = mode;
  m_CurrentBlendTime = blendTime < 0.0f ? m_BlendTime : blendTime;
  if (m_CurrentBlendTime <= 0.0f) m_Blend = mode == Mode::Active ? 0.0f : 1.0f;
}

void Puppet::TargetPose(const Muscle& m, Vector3& position, Quaternion& rotation) const {
  const Transform* t = m.target.Get();
  const Quaternion r = t->rotation();
  position = t->position() + r * m.offsetPosition;
  rotation = (r * m.offsetRotation).normalized();
}

Vector3 Puppet::MappedPosition(int index) const {
  const Muscle& m = GetMuscle(index);
  const Rigidbody* body = m.body.Get();
  if (!m.target) return body ? body->position() : Vector3::zero();
  Vector3 p;
  Quaternion r;
  TargetPose(m, p, r);
  if (!body) return p;
  return Vector3::Lerp(p, body->position(), m.props.mappingWeight * (1.0f - m_Blend));
}

Quaternion Puppet::MappedRotation(int index) const {
  const Muscle& m = GetMuscle(index);
  const Rigidbody* body = m.body.Get();
  if (!m.target) return body ? body->rotation() : Quaternion::identity();
  Vector3 p;
  Quaternion r;
  TargetPose(m, p, r);
  if (!body) return r;
  return Quaternion::Slerp(r, body->rotation(), m.props.mappingWeight * (1.0f - m_Blend));
}

void Puppet::Drive(Muscle& m, float dt) {
  Rigidbody* body = m.body.Get();
  if (body == nullptr || !m.target) return;
  const size_t index = static_cast<size_t>(&m - m_Muscles.data());
  Vector3 position;
  Quaternion rotation;
  TargetPose(m, position, rotation);

  if (!m.massKnown) {
    const Rigidbody::MassProperties props = body->massProperties();
    m.centerOfMass = props.centerOfMass;
    m.inertia = (props.inertia(0, 0) + props.inertia(1, 1) + props.inertia(2, 2)) / 3.0f;
    m.massKnown = true;
  }
  const Vector3 targetCom = position + rotation * m.centerOfMass;
  // The target's motion since the last step, worked out only where a pin or a release needs it.
  const bool hadLast = m_HasLastTarget[index];
  const Vector3 lastCom = m_LastTargetPosition[index];
  const Quaternion lastRotation = m_LastTargetRotation[index];
  auto targetVelocity = [&] { return hadLast ? (targetCom - lastCom) / dt : Vector3::zero(); };
  auto targetSpin = [&] {
    return hadLast ? SolverBody::RotationBetween(lastRotation, rotation) / dt : Vector3::zero();
  };
  m_LastTargetPosition[index] = targetCom;
  m_LastTargetRotation[index] = rotation;
  m_HasLastTarget[index] = true;

  // A muscle pinned with the full weight has an infinitely stiff pin: it sits exactly on its
  // target, which is what a kinematic body moved there does, without a pin or a joint to solve.
  // The same holds while blending towards another mode: a full pin weight stays full.
  const float pinWeight = Mathf::Lerp(m_PinWeight * m.props.pinWeight, 1.0f, m_Blend);
  const bool heldByMode = m_Mode != Mode::Active && m_Blend >= 1.0f;
  const bool heldOnTarget = heldByMode || (pinWeight >= 1.0f && m.pin.Get() != nullptr);
  if (heldByMode && m_Mode == Mode::Disabled) {
    m.heldByPin = false;
    SetSimulated(m, false);
    Transform& t = body->transform();
    if (t.position() != position) t.SetPosition(position);
    if (t.rotation() != rotation) t.SetRotation(rotation);
    return;
  }
  if (m.switchedOff) {
    SetSimulated(m, true);
    body->SetVelocity(targetVelocity());
    body->SetAngularVelocity(targetSpin());
  }
  if (heldOnTarget) {
    m.heldByPin = !heldByMode;
    body->SetIsKinematic(true);
    // Held bodies collide; a fully Disabled puppet's bodies are switched off instead (above).
    body->SetDetectCollisions(true);
    // A body already on a target that stands still is left alone: moving it nowhere would still
    // make the step treat it as a mover.
    if (body->position() != position || body->rotation() != rotation) {
      body->MovePosition(position);
      body->MoveRotation(rotation);
    }
    return;
  }
  body->SetIsKinematic(false);
  body->SetDetectCollisions(true);
  if (m.heldByPin) {
    // Let go moving as its target moved.
    m.heldByPin = false;
    body->SetVelocity(targetVelocity());
    body->SetAngularVelocity(targetSpin());
  }

  if (ConfigurableJoint* pin = m.pin.Get()) {
    const float mass = body->mass();
    const float linear = PinStiffness(pinWeight, m_PinSpring, mass);
    const float angular = PinStiffness(pinWeight, m_PinSpring, m.inertia);
    pin->SetAnchor(body->transform().InverseTransformPoint(body->position() +
                                                           body->rotation() * m.centerOfMass));
    pin->SetPositionDrive({linear, Damping(m_PinDamper, linear, mass), Mathf::Infinity});
    pin->SetSlerpDrive({angular, Damping(m_PinDamper, angular, m.inertia), Mathf::Infinity});
    pin->SetTargetPosition(targetCom);
    pin->SetTargetVelocity(targetVelocity());
    pin->SetTargetRotation(rotation);
    pin->SetTargetAngularVelocity(targetSpin());
  }
  if (ConfigurableJoint* joint = m.joint.Get(); joint != nullptr && m.parent >= 0) {
    const Muscle& parent = m_Muscles[static_cast<size_t>(m.parent)];
    if (parent.target) {
      Vector3 parentPosition;
      Quaternion parentRotation;
      TargetPose(parent, parentPosition, parentRotation);
      const float mw = Mathf::Lerp(m_MuscleWeight * m.props.muscleWeight, 1.0f, m_Blend);
      joint->SetTargetRotation(Quaternion::Inverse(parentRotation) * rotation);
      joint->SetSlerpDrive(
          {m_MuscleSpring * mw, m_MuscleDamper * m.props.muscleDamper * mw, Mathf::Infinity});
    }
  }
}

void Puppet::SetPinsEnabled(bool enabled) {
  for (Muscle& m : m_Muscles) {
    if (ConfigurableJoint* pin = m.pin.Get()) pin->SetEnabled(enabled);
    // Limp while disabled; the next drive sets the muscle spring again.
    if (ConfigurableJoint* joint = m.joint.Get(); joint != nullptr && !enabled)
      joint->SetSlerpDrive({});
  }
}

void Puppet::SetSimulated(Muscle& m, bool simulated) {
  if (m.switchedOff == !simulated) return;
  Rigidbody* body = m.body.Get();
  if (body == nullptr || body->gameObject().IsDestroying()) return;
  if (!simulated) {
    m.colliders.clear();
    for (Collider* c : body->gameObject().GetComponents<Collider>()) {
      if (c->enabled()) m.colliders.emplace_back(c);
    }
  }
  m.switchedOff = !simulated;
  body->SetDetectCollisions(simulated);
  body->SetEnabled(simulated);
  for (const Ref<Collider>& c : m.colliders) {
    if (Collider* collider = c.Get()) collider->SetEnabled(simulated);
  }
  // The joint to the parent muscle and the pin go with the body (the puppet re-enables or drops
  // its pins itself when it is disabled).
  if (ConfigurableJoint* joint = m.joint.Get()) joint->SetEnabled(simulated);
  if (ConfigurableJoint* pin = m.pin.Get()) pin->SetEnabled(simulated);
}

void Puppet::OnEnable() { SetPinsEnabled(true); }

void Puppet::OnDisable() {
  for (Muscle& m : m_Muscles) SetSimulated(m, true);
  ReleaseHeldByPin();
  SetPinsEnabled(false);
}

void Puppet::ReleaseHeldByPin() {
  for (Muscle& m : m_Muscles) {
    if (!m.heldByPin) continue;
    m.heldByPin = false;
    if (Rigidbody* body = m.body.Get()) {
      body->SetIsKinematic(false);
      body->SetDetectCollisions(true);
    }
  }
}

void Puppet::OnDestroy() {
  for (Muscle& m : m_Muscles) SetSimulated(m, true);
  ReleaseHeldByPin();
  for (Muscle& m : m_Muscles) {
    if (ConfigurableJoint* pin = m.pin.Get()) world().Destroy(pin);
  }
}

void Puppet::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  const float goal = m_Mode == Mode::Active ? 0.0f : 1.0f;
  if (m_CurrentBlendTime <= 0.0f) {
    m_Blend = goal;
  } else {
    m_Blend = Mathf::MoveTowards(m_Blend, goal, dt / m_CurrentBlendTime);
  }
  for (Muscle& m : m_Muscles) Drive(m, dt);
}

}  // namespace Engine
