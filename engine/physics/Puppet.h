// The active-ragdoll puppet: a set of muscles, each a Rigidbody that follows an animated target
// transform. Every fixed step (before the physics step) the puppet drives each muscle:
//   pin    — a ConfigurableJoint to the world pulling the body's centre of mass to the target's
//            and its rotation to the target's. Effective pin weight w = puppet pinWeight *
//            muscle pinWeight: w = 1 holds the target exactly (infinite spring), w = 0 leaves
//            the body free; in between the spring is pinSpring * m * w / (1 - w) (N/m; with the
//            mean principal inertia in place of m for the rotation), damped at pinDamper times
//            critical damping.
//   muscle — the ConfigurableJoint to the parent muscle: a ball socket at the muscle's origin
//            (a muscle's object origin is its joint) whose spring turns the body towards the
//            target's rotation relative to the parent target: muscleSpring * puppet
//            muscleWeight * muscle muscleWeight (N m/rad), damper muscleDamper * muscle
//            muscleDamper * that weight (N m s/rad).
// Modes: Active as above; Kinematic: the bodies are kinematic and moved onto their targets;
// Disabled: the same without collisions (no physics acts on or through them) — once the blend
// into it is over the muscles' bodies, colliders and joints are switched off and the bodies are
// placed on their targets by their transforms, so the physics world does not carry them at all;
// they are switched on again, moving as their targets move, as soon as the puppet leaves
// Disabled (or is itself disabled or destroyed). Changing mode
// blends over the given time: a blend value b runs from 0 (Active) to 1 (Kinematic/Disabled) at
// 1 / blendTime per second, while the bodies stay dynamic with their pin and muscle weights
// lifted towards 1 by b; they turn kinematic once b reaches 1 and dynamic as soon as it leaves 1
// — except the muscles whose pin weight is full, which stay on their targets as kinematic bodies
// throughout (a blend between two modes that both hold them there moves nothing).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;

enum class MuscleGroup { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };

// Per-muscle multipliers of the puppet's values, each 0..1 except the damper multiplier.
struct MuscleProps {
  float pinWeight = 1.0f;
  float muscleWeight = 1.0f;
  // How far the mapped pose (what a renderer draws) follows the body rather than the target.
  float mappingWeight = 1.0f;
  float muscleDamper = 1.0f;
};

class Puppet final : public Component {
 public:
  enum class Mode { Active, Kinematic, Disabled };

  struct Muscle {
    MuscleGroup group = MuscleGroup::Hips;
    MuscleProps props;
    Ref<Rigidbody> body;
    Ref<Transform> target;
    int parent = -1;               // the muscle this one hangs from, -1 for a root
    Ref<ConfigurableJoint> joint;  // to the parent's body (null for a root)
    Ref<ConfigurableJoint> pin;    // to the world target
    // The body's pose in the target's frame, fixed when the muscle was added.
    Vector3 offsetPosition;
    Quaternion offsetRotation = Quaternion::identity();
    // The body's centre of mass and mean principal inertia, read when the puppet first drives
    // it (colliders added to a body later do not move its pin point).
    // Held on its target as a kinematic body by a full pin weight (in Active mode).
    bool heldByPin = false;
    // Switched off with its colliders while the puppet is fully Disabled.
    bool switchedOff = false;
    std::vector<Ref<Collider>> colliders;
    bool massKnown = false;
    Vector3 centerOfMass;
    float inertia = 0.0f;
  };

  // Makes `body` a muscle following `target` (the pose offset between them is kept); adds its
  // pin and, with a parent, its joint on the body's object. Returns the muscle's index.
  int AddMuscle(Rigidbody& body, Transform& target, MuscleGroup group, int parent = -1);
  int muscleCount() const { return static_cast<int>(m_Muscles.size()); }
  // Indices are clamped into range; call only with at least one muscle.
  Muscle& GetMuscle(int index);
  const Muscle& GetMuscle(int index) const;
  std::vector<int> MusclesOf(MuscleGroup group) const;

  float pinWeight() const { return m_PinWeight; }
  void SetPinWeight(float weight);
  float muscleWeight() const { return m_MuscleWeight; }
  void SetMuscleWeight(float weight);
  float muscleSpring() const { return m_MuscleSpring; }
  void SetMuscleSpring(float spring) { m_MuscleSpring = spring > 0.0f ? spring : 0.0f; }
  float muscleDamper() const { return m_MuscleDamper; }
  void SetMuscleDamper(float damper) { m_MuscleDamper = damper > 0.0f ? damper : 0.0f; }
  // Pin stiffness per kilogram at weight 0.5 (1 / s^2).
  float pinSpring() const { return m_PinSpring; }
  void SetPinSpring(float spring) { m_PinSpring = spring > 0.0f ? spring : 0.0f; }
  // Fraction of critical damping of the pin.
  float pinDamper() const { return m_PinDamper; }
  void SetPinDamper(float damper) { m_PinDamper = damper > 0.0f ? damper : 0.0f; }

  // The puppet's own blend time for mode changes, in seconds.
  float blendTime() const { return m_BlendTime; }
  void SetBlendTime(float seconds) { m_BlendTime = seconds > 0.0f ? seconds : 0.0f; }
  Mode mode() const { return m_Mode; }
  // Switches mode, blending over `blendTime` seconds; a negative time uses the puppet's own.
  void SetMode(Mode mode, float blendTime = -1.0f);
  // 0: physics fully in charge; 1: the bodies sit on their targets.
  float modeBlend() const { return m_Blend; }

  // The pose a renderer draws for a muscle: between its target and its body by mappingWeight,
  // and wholly the target while the puppet is kinematic or disabled.
  Vector3 MappedPosition(int index) const;
  Quaternion MappedRotation(int index) const;

 protected:
  // While the puppet is disabled its pins let go and its muscles go limp (the bodies hang
  // together as a ragdoll); destroying it removes the pins it added and leaves the joints
  // between the bodies.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  // What a muscle's drive keeps from step to step (parallel to m_Muscles).
  struct DriveState {
    // The target's world pose and the offsets the cached pose was derived from: a target that
    // has not moved gives the same pose without working it out again, and one whose pose stamp
    // is where it was is not even read.
    bool poseKnown = false;
    uint64_t targetStamp = 0;
    Vector3 targetPosition;
    Quaternion targetRotation;
    Vector3 offsetPosition;
    Quaternion offsetRotation;
    Vector3 position;
    Quaternion rotation;
    // The pose derived in the current step (a child's muscle joint reads its parent's).
    bool poseThisStep = false;
    // The body's transform was found on the pose above (compared as the drive compares) while its
    // pose stamp was `bodyStamp`: until either changes there is nothing to move.
    bool bodyOnPose = false;
    uint64_t bodyStamp = 0;
    // Last step's pose, for the target's velocity.
    bool hasLast = false;
    Vector3 lastPosition;
    Quaternion lastRotation;
  };
  // What every muscle of one step shares.
  struct Step {
    float dt = 0.0f;
    bool heldByMode = false;  // Kinematic or Disabled, with the blend over
  };

  void SetPinsEnabled(bool enabled);
  // Muscles held on their targets by a full pin weight become free bodies again.
  void ReleaseHeldByPin();
  // Takes a muscle's body and colliders out of the physics world, or brings them back.
  void SetSimulated(Muscle& m, bool simulated);
  void TargetPose(const Muscle& m, Vector3& position, Quaternion& rotation) const;
  // TargetPose of a muscle whose target is `target`, through the muscle's cache.
  void CurrentPose(const Muscle& m, const Transform& target, DriveState& state) const;
  // The part of CurrentPose for a target whose pose stamp moved on.
  void DerivePose(const Muscle& m, const Transform& target, DriveState& state) const;
  void Drive(size_t index, const Step& step);
  // Whether the body's transform is on the muscle's pose (compared with ==, as the drive moves
  // it); answered from the state while neither has changed since it last held.
  static bool BodyOnPose(const Transform& body, DriveState& state);

  std::vector<Muscle> m_Muscles;
  float m_PinWeight = 1.0f;
  float m_MuscleWeight = 1.0f;
  float m_MuscleSpring = 100.0f;
  float m_MuscleDamper = 0.0f;
  float m_PinSpring = 1000.0f;
  float m_PinDamper = 1.0f;
  float m_BlendTime = 0.1f;
  Mode m_Mode = Mode::Active;
  float m_Blend = 0.0f;
  float m_CurrentBlendTime = 0.0f;
  std::vector<DriveState> m_DriveStates;
};

}  // namespace Engine
