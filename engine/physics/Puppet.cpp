// Puppet drive: mode blend, pin and muscle springs from the weights (formulas in Puppet.h).
#include "engine/physics/Puppet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/SameBits.h"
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

// Vectors and quaternions are plain floats without padding, so their bytes are their values.
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Quaternion) == 4 * sizeof(float));

// A target's pose in this step and the last, for the velocities a pin or a release gives.
struct Motion {
  Vector3 position;
  Quaternion rotation;
  bool hadLast;
  Vector3 lastPosition;
  Quaternion lastRotation;
  float dt;

  Vector3 CenterOfMass(Vector3 local) const { return position + rotation * local; }
  // The centre of mass is fixed once known, so last step's is derived from last step's pose.
  Vector3 Velocity(Vector3 local) const {
    return hadLast ? (CenterOfMass(local) - (lastPosition + lastRotation * local)) / dt
                   : Vector3::zero();
  }
  Vector3 Spin() const {
    return hadLast ? SolverBody::RotationBetween(lastRotation, rotation) / dt : Vector3::zero();
  }
};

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
  m_DriveStates.emplace_back();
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

inline void Puppet::CurrentPose(const Muscle& m, const Transform& target, DriveState& state) const {
  state.poseThisStep = true;
  // A stamp is never handed out twice, so an equal one is this target with an unchanged pose.
  const uint64_t stamp = target.worldPoseStamp();
  if (state.poseKnown && stamp == state.targetStamp &&
      SameBits(m.offsetPosition, state.offsetPosition) &&
      SameBits(m.offsetRotation, state.offsetRotation)) {
    return;
  }
  DerivePose(m, target, state);
}

void Puppet::DerivePose(const Muscle& m, const Transform& target, DriveState& state) const {
  state.targetStamp = target.worldPoseStamp();
  const Quaternion r = target.rotation();
  const Vector3 p = target.position();
  // Compared bit for bit: any change at all, even of a zero's sign, derives the pose again.
  if (!state.poseKnown || !SameBits(p, state.targetPosition) ||
      !SameBits(r, state.targetRotation) || !SameBits(m.offsetPosition, state.offsetPosition) ||
      !SameBits(m.offsetRotation, state.offsetRotation)) {
    state.targetPosition = p;
    state.targetRotation = r;
    state.offsetPosition = m.offsetPosition;
    state.offsetRotation = m.offsetRotation;
    // The same arithmetic as TargetPose.
    state.position = p + r * m.offsetPosition;
    state.rotation = (r * m.offsetRotation).normalized();
    state.poseKnown = true;
    state.bodyOnPose = false;
  }
}

bool Puppet::BodyOnPose(const Transform& body, DriveState& state) {
  const uint64_t stamp = body.worldPoseStamp();
  if (state.bodyOnPose && stamp == state.bodyStamp) return true;
  state.bodyOnPose = body.position() == state.position && body.rotation() == state.rotation;
  state.bodyStamp = stamp;
  return state.bodyOnPose;
}

void Puppet::Drive(size_t index, const Step& step) {
  Muscle& m = m_Muscles[index];
  DriveState& state = m_DriveStates[index];
  state.poseThisStep = false;
  Rigidbody* body = m.body.Get();
  const Transform* target = m.target.Get();
  if (body == nullptr || target == nullptr) return;
  CurrentPose(m, *target, state);
  const Vector3& position = state.position;
  const Quaternion& rotation = state.rotation;

  if (!m.massKnown) {
    const Rigidbody::MassProperties props = body->massProperties();
    m.centerOfMass = props.centerOfMass;
    m.inertia = (props.inertia(0, 0) + props.inertia(1, 1) + props.inertia(2, 2)) / 3.0f;
    m.massKnown = true;
  }
  // However this step ends, the next one takes this step's pose as the last.
  struct RememberPose {
    DriveState& s;
    ~RememberPose() {
      s.lastPosition = s.position;
      s.lastRotation = s.rotation;
      s.hasLast = true;
    }
  } remember{state};
  // The target's motion since the last step, worked out only where a pin or a release needs it.
  const float dt = step.dt;
  const auto motion = [&state, dt] {
    return Motion{state.position,     state.rotation,     state.hasLast,
                  state.lastPosition, state.lastRotation, dt};
  };

  // A muscle pinned with the full weight has an infinitely stiff pin: it sits exactly on its
  // target, which is what a kinematic body moved there does, without a pin or a joint to solve.
  // The same holds while blending towards another mode: a full pin weight stays full.
  const bool heldByMode = step.heldByMode;
  if (heldByMode && m_Mode == Mode::Disabled) {
    m.heldByPin = false;
    if (!m.switchedOff) SetSimulated(m, false);
    Transform& t = body->transform();
    if (!BodyOnPose(t, state)) {
      if (t.position() != position) t.SetPosition(position);
      if (t.rotation() != rotation) t.SetRotation(rotation);
    }
    return;
  }
  const float pinWeight = Mathf::Lerp(m_PinWeight * m.props.pinWeight, 1.0f, m_Blend);
  // A muscle held by the mode needs no pin.
  ConfigurableJoint* pin = heldByMode ? nullptr : m.pin.Get();
  const bool heldOnTarget = heldByMode || (pinWeight >= 1.0f && pin != nullptr);
  if (m.switchedOff) {
    SetSimulated(m, true);
    body->SetVelocity(motion().Velocity(m.centerOfMass));
    body->SetAngularVelocity(motion().Spin());
  }
  if (heldOnTarget) {
    m.heldByPin = !heldByMode;
    if (!body->isKinematic()) body->SetIsKinematic(true);
    // Held bodies collide; a fully Disabled puppet's bodies are switched off instead (above).
    body->SetDetectCollisions(true);
    // A body already on a target that stands still is left alone: moving it nowhere would still
    // make the step treat it as a mover.
    if (!BodyOnPose(body->transform(), state)) {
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
    body->SetVelocity(motion().Velocity(m.centerOfMass));
    body->SetAngularVelocity(motion().Spin());
  }

  if (pin != nullptr) {
    const float mass = body->mass();
    const float linear = PinStiffness(pinWeight, m_PinSpring, mass);
    const float angular = PinStiffness(pinWeight, m_PinSpring, m.inertia);
    pin->SetAnchor(body->transform().InverseTransformPoint(body->position() +
                                                           body->rotation() * m.centerOfMass));
    pin->SetPositionDrive({linear, Damping(m_PinDamper, linear, mass), Mathf::Infinity});
    pin->SetSlerpDrive({angular, Damping(m_PinDamper, angular, m.inertia), Mathf::Infinity});
    pin->SetTargetPosition(motion().CenterOfMass(m.centerOfMass));
    pin->SetTargetVelocity(motion().Velocity(m.centerOfMass));
    pin->SetTargetRotation(rotation);
    pin->SetTargetAngularVelocity(motion().Spin());
  }
  if (ConfigurableJoint* joint = m.joint.Get(); joint != nullptr && m.parent >= 0) {
    const size_t parentIndex = static_cast<size_t>(m.parent);
    const Muscle& parent = m_Muscles[parentIndex];
    if (const Transform* parentTarget = parent.target.Get()) {
      // A parent comes before its children and driving it moved no transform (only a fully
      // Disabled puppet does, and it drives no joints): the pose it derived this step holds.
      DriveState& parentState = m_DriveStates[parentIndex];
      if (!parentState.poseThisStep) CurrentPose(parent, *parentTarget, parentState);
      const float mw = Mathf::Lerp(m_MuscleWeight * m.props.muscleWeight, 1.0f, m_Blend);
      joint->SetTargetRotation(Quaternion::Inverse(parentState.rotation) * rotation);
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
  Step step;
  step.dt = dt;
  step.heldByMode = m_Mode != Mode::Active && m_Blend >= 1.0f;
  for (size_t i = 0; i < m_Muscles.size(); ++i) Drive(i, step);
}

}  // namespace Engine
