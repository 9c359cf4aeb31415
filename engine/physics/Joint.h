// The base of every joint: it ties the Rigidbody on its own object to `connectedBody` (or to a
// fixed point of the world when there is none) and is solved by the physics world in every
// substep, positions first, velocities after. `anchor` is in this object's local space;
// `connectedAnchor` in the connected body's local space (world space without one). With
// autoConfigureConnectedAnchor the connected anchor is placed where the anchor is when the joint
// first takes part in a step (and again after the connected body or anchor changes).
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SolverBody.h"

namespace Engine {

class Rigidbody;

class Joint : public Component {
 public:
  // The body this joint moves: the Rigidbody on the joint's own object (the joint is skipped
  // while there is none).
  Rigidbody* body() const;
  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return m_Anchor; }
  void SetAnchor(Vector3 anchor);
  Vector3 connectedAnchor() const { return m_ConnectedAnchor; }
  void SetConnectedAnchor(Vector3 connectedAnchor);
  bool autoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool value);

  // A joint whose force (newtons) or torque (newton metres) in a step exceeds these breaks: it
  // stops acting at once, raises BreakListeners with the force or torque, and is destroyed at the
  // end of the frame.
  float breakForce() const { return m_BreakForce; }
  void SetBreakForce(float force) { m_BreakForce = force; }
  float breakTorque() const { return m_BreakTorque; }
  void SetBreakTorque(float torque) { m_BreakTorque = torque; }
  bool isBroken() const { return m_Broken; }
  Event<float> BreakListeners;

  // What the joint applied to its body in the last substep of the last step.
  Vector3 currentForce() const { return m_CurrentForce; }
  Vector3 currentTorque() const { return m_CurrentTorque; }

  // The two anchors in world space as the transforms stand now.
  Vector3 WorldAnchor() const;
  Vector3 WorldConnectedAnchor() const;

 protected:
  Joint() = default;
  void OnEnable() override;
  void OnDisable() override;

  // Called once before the joint's first step and after a reconfiguration, with the bodies in
  // their current pose: subclasses capture their rest pose (relative rotation, axes).
  virtual void OnConfigure(const SolverBody& a, const SolverBody* b) { (void)a, (void)b; }
  // Called at the start of every step, after the anchors were placed.
  virtual void OnPrepare(const SolverBody& a, const SolverBody* b) { (void)a, (void)b; }
  virtual void SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) = 0;
  virtual void SolveVelocitiesImpl(SolverBody& a, SolverBody* b, float h) {
    (void)a, (void)b, (void)h;
  }

  // False while the joint constrains and drives nothing (the physics world then skips it).
  virtual bool ActsOnBodies() const { return true; }

  // Shared pieces for subclasses (inline: every solve reads them).
  Vector3 AnchorA(const SolverBody& a) const { return a.PointFromCom(m_LocalA); }
  Vector3 AnchorB(const SolverBody* b) const { return PointOnB(b, m_LocalB); }
  // Offset from b's centre of mass in b's frame of a point given in b's local space (or the
  // world point itself without b), as the transforms stand at the start of the step.
  Vector3 LocalOnB(const SolverBody* b, Vector3 pointInConnectedSpace) const;
  static Vector3 PointOnB(const SolverBody* b, Vector3 local) {
    return b ? b->PointFromCom(local) : local;
  }
  // a's rotation relative to b's (or the world's) when the joint was configured.
  Quaternion restRelativeRotation() const { return m_RestRelative; }
  static Quaternion RotationOf(const SolverBody* b) { return b ? b->q : Quaternion::identity(); }
  void SolveAnchorLock(SolverBody& a, SolverBody* b, float h, float compliance = 0.0f);
  void SolveRotationLock(SolverBody& a, SolverBody* b, Quaternion targetRelative, float h,
                         float compliance = 0.0f);
  void AddForce(Vector3 positionalImpulse, float h) {
    m_SubstepForce += positionalImpulse / (h * h);
  }
  void AddTorque(Vector3 angularImpulse, float h) { m_SubstepTorque += angularImpulse / (h * h); }
  void RequestConfigure() { m_NeedsConfigure = true; }

 private:
  friend class PhysicsWorld;

  // Entry points of the physics world: bookkeeping here, constraint work in the subclass.
  void Prepare(SolverBody& a, SolverBody* b);
  // Forces add up over the position passes of one substep.
  void BeginSubstep() { m_SubstepForce = m_SubstepTorque = Vector3::zero(); }
  void SolvePositions(SolverBody& a, SolverBody* b, float h);
  void SolveVelocities(SolverBody& a, SolverBody* b, float h) { SolveVelocitiesImpl(a, b, h); }
  // True when the joint broke in this step (it then raises its event once the step is done).
  bool CheckBreak();

  Ref<Rigidbody> m_ConnectedBody;
  Vector3 m_Anchor;
  Vector3 m_ConnectedAnchor;
  bool m_AutoConfigureConnectedAnchor = true;
  float m_BreakForce = std::numeric_limits<float>::infinity();
  float m_BreakTorque = std::numeric_limits<float>::infinity();
  bool m_Broken = false;
  bool m_NeedsConfigure = true;
  Quaternion m_RestRelative = Quaternion::identity();

  // Per step: anchors as offsets from the centres of mass in the bodies' frames.
  Vector3 m_LocalA;
  Vector3 m_LocalB;
  Vector3 m_SubstepForce, m_SubstepTorque;
  Vector3 m_CurrentForce, m_CurrentTorque;

  // The physics world's memory of body(): valid while no body was enabled, disabled or
  // destroyed in the world since (0: nothing cached).
  Rigidbody* m_CachedBody = nullptr;
  uint64_t m_BodyLayout = 0;
};

}  // namespace Engine
