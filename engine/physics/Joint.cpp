// Joint bookkeeping: configuration, anchors in the solver's frames, reported forces, breaking.
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverBody.h"

namespace Engine {
namespace {

// Offset from the centre of mass, in the body frame, of a point given in the body object's
// local space; read from the transform so a teleport in this step does not skew it.
Vector3 LocalFromCom(const Transform& t, Vector3 localPoint, Vector3 comLocal) {
  // Prepares joint state for the solver and publishes the loads that come back. Several setters
  // and OnEnable mark the joint for configuration; the next Prepare then captures the rest pose,
  // and the connected anchor if that is automatic, before computing both anchors as offsets from
  // the centres of mass. SolveAnchorLock and SolveRotationLock apply corrections and record their
  // force and torque, and CheckBreak compares the published loads with the break limits.
  return Quaternion::Inverse(t.rotation()) * (t.TransformPoint(localPoint) - t.position()) -
         comLocal;
}

}  // namespace

Rigidbody* Joint::body() const { return GetComponent<Rigidbody>(); }

Rigidbody* Joint::connectedBody() const { return m_ConnectedBody.Get(); }

void Joint::SetConnectedBody(Rigidbody* connected) {
  m_ConnectedBody = connected;
  m_NeedsConfigure = true;
  if (Rigidbody* b = body()) b->WakeUp();
  if (connected) connected->WakeUp();
}

void Joint::SetAnchor(Vector3 anchor) {
  m_Anchor = anchor;
  // A manually set connected anchor does not follow the body's anchor, so the captured rest pose
  // is kept.
  if (m_AutoConfigureConnectedAnchor) m_NeedsConfigure = true;
}

void Joint::SetConnectedAnchor(Vector3 connectedAnchor) { m_ConnectedAnchor = connectedAnchor; }

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
  m_AutoConfigureConnectedAnchor = value;
  if (value) m_NeedsConfigure = true;
}

Vector3 Joint::WorldAnchor() const { return transform().TransformPoint(m_Anchor); }

Vector3 Joint::WorldConnectedAnchor() const {
  if (const Rigidbody* b = m_ConnectedBody.Get())
    return b->transform().TransformPoint(m_ConnectedAnchor);
  return m_ConnectedAnchor;
}

Vector3 Joint::LocalOnB(const SolverBody* b, Vector3 pointInConnectedSpace) const {
  // Without a connected body the space is the world, so the point passes through unchanged.
  if (b == nullptr) return pointInConnectedSpace;
  return LocalFromCom(b->rigidbody->transform(), pointInConnectedSpace, b->comLocal);
}

void Joint::SolveAnchorLock(SolverBody& a, SolverBody* b, float h, float compliance) {
  AddForce(SolverBody::SolvePointConstraint(&a, AnchorA(a), b, AnchorB(b), compliance, h), h);
}

void Joint::SolveRotationLock(SolverBody& a, SolverBody* b, Quaternion targetRelative, float h,
                              float compliance) {
  // targetRelative has the form inverse(b) * a, as Prepare stores m_RestRelative, so multiplying
  // by b's rotation on the left yields the world rotation wanted for a.
  const Quaternion target = RotationOf(b) * targetRelative;
  const Vector3 correction = SolverBody::RotationBetween(a.q, target);
  AddTorque(SolverBody::SolveAngularConstraint(&a, b, correction, compliance, h), h);
}

void Joint::Prepare(SolverBody& a, SolverBody* b) {
  if (m_NeedsConfigure) {
    if (m_AutoConfigureConnectedAnchor) {
      const Vector3 world = WorldAnchor();
      m_ConnectedAnchor = b ? b->rigidbody->transform().InverseTransformPoint(world) : world;
    }
    m_RestRelative = (Quaternion::Inverse(RotationOf(b)) * a.q).normalized();
    OnConfigure(a, b);
    m_NeedsConfigure = false;
  }
  m_LocalA = LocalFromCom(transform(), m_Anchor, a.comLocal);
  // Must follow the configuration above, which may have just rewritten m_ConnectedAnchor.
  m_LocalB = LocalOnB(b, m_ConnectedAnchor);
  OnPrepare(a, b);
}

void Joint::SolvePositions(SolverBody& a, SolverBody* b, float h) {
  SolvePositionsImpl(a, b, h);
  // Each call replaces the published loads, so CheckBreak sees those of the latest one.
  m_CurrentForce = m_SubstepForce;
  m_CurrentTorque = m_SubstepTorque;
}

bool Joint::CheckBreak() {
  // A break is reported once; later calls return false. A load exactly at its limit holds.
  if (m_Broken) return false;
  if (m_CurrentForce.magnitude() > m_BreakForce || m_CurrentTorque.magnitude() > m_BreakTorque) {
    m_Broken = true;
    return true;
  }
  return false;
}

void Joint::OnEnable() {
  // The pose at the next Prepare becomes the rest pose, so disabling and enabling a joint makes it
  // hold the pose it finds then.
  m_NeedsConfigure = true;
  world().System<PhysicsWorld>().Register(this);
  // A joint that starts acting changes what holds its bodies.
  if (Rigidbody* a = body()) a->WakeUp();
  if (Rigidbody* b = connectedBody()) b->WakeUp();
}

void Joint::OnDisable() { world().System<PhysicsWorld>().Unregister(this); }

}  // namespace Engine
