// The physics of one world: it steps every Rigidbody in the world's fixed steps and answers ray
// and overlap queries against the colliders.
//
// One step of dt is split into `solverIterations` substeps of h = dt / n. Each substep:
//   1. integrate (semi-implicit Euler): v += (gravity + F/m + a) h; v /= 1 + drag h; x += v h;
//      the same for the rotation with torques and angular drag;
//   2. solve contacts, then joints (two passes), as position corrections (each moves the bodies
//      by their inverse mass and inertia; a spring's compliance softens it). Joints come last so
//      a chain of bodies lying on the floor is not pulled apart and pushed back every substep;
//   3. derive the velocities from the corrected poses, then apply the velocity-level parts:
//      contact restitution, friction and rolling resistance, drive dampers.
// Contacts: every non-trigger collider of a dynamic body against every collider without a
// dynamic body (static scenery and kinematic bodies). Probe points: a sphere's centre, a
// capsule's two cap centres and the point of its segment nearest the other volume, a box's
// corners (and, against a box, the other box's corners into it). Dynamic bodies do not collide
// with each other, nor do pairs set apart by IgnoreCollision. Friction is Coulomb friction with
// the averaged static and dynamic coefficients of the two materials; bounciness applies above an
// approach speed of 2 |g| h; rolling resistance (PhysicMaterial::rollingFriction) lets round
// bodies come to rest.
//
// Sleeping: a body at rest falls asleep (Rigidbody.h); scenery and kinematic bodies that take
// part in contacts wake the sleepers near them when they appear, move, change size or go (a
// kinematic body without collisions touches nothing and wakes nothing by being near).
//
// Determinism: bodies, colliders and joints are processed in the order they were enabled, with
// no dependence on addresses or hashing order, so the same scene built the same way gives
// bit-identical results.
//
// Islands: the bodies the substeps move, joined by joints and contact pairs, form islands that
// share nothing written within the substeps; each island runs the whole substep loop on its own,
// and islands run on worker threads when there is enough work (workerThreads()). The result is
// bit-identical whatever the thread count.
// Threads rule: the workers run only inside Simulate while the main thread waits for them; they
// read and write the solver bodies, their island's contacts and the joints' solve fields
// (BeginSubstep, SolvePositions, SolveVelocities), and read what Gather, FindPairs and Prepare
// derived on the main thread. They never touch transforms, game objects, components' other state,
// events, Log, handles or the random generator: whatever a solve needs from those is read in
// Gather, FindPairs or a joint's Prepare.
//
// Cost: what the colliders and bodies derive from the hierarchy (a collider's body, a body's
// colliders, their shapes in the body frame, the mass properties) is remembered between steps and
// derived again only when it can have changed; see Collider.h and Rigidbody.h for what is
// watched.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolverBody.h"

namespace Engine {

class Collider;
class Joint;
class Rigidbody;

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Physics;
  Vector3 gravity() const { return m_Gravity; }
  // Wakes every sleeping body.
  void SetGravity(Vector3 gravity);
  // Substeps per fixed step (at least 1).
  int solverIterations() const { return m_SolverIterations; }
  void SetSolverIterations(int n) { m_SolverIterations = n < 1 ? 1 : n; }
  // When off, fixed steps do not simulate; call Simulate yourself.
  bool autoSimulation() const { return m_AutoSimulation; }
  void SetAutoSimulation(bool on) { m_AutoSimulation = on; }
  bool queriesHitTriggers() const { return m_QueriesHitTriggers; }
  void SetQueriesHitTriggers(bool on) { m_QueriesHitTriggers = on; }
  // Worker threads that solve islands alongside the main thread (0: all on the main thread).
  // Defaults to DefaultWorkerThreads(); the results do not depend on it.
  int workerThreads() const { return m_Pool.threadCount(); }
  void SetWorkerThreads(int threads) { m_Pool.SetThreadCount(threads); }
  // One less than the hardware threads, at most 3.
  static int DefaultWorkerThreads();
  // The work that the islands besides the largest must add up to before they go to the workers
  // (three per joint or contact pair, one per body). Measured with bench_PhysicsBench: islands of
  // one body on one joint (4 each) lose with workers at two islands, break even at four and gain
  // from eight; two ragdoll islands (21 each) gain 1.4-1.6x.
  static constexpr size_t kDefaultParallelMinCost = 16;
  size_t parallelMinCost() const { return m_ParallelMinCost; }
  void SetParallelMinCost(size_t cost) { m_ParallelMinCost = cost; }
  // How the last step's substeps were split: islands, and whether workers solved them.
  size_t lastIslandCount() const { return m_IslandCount; }
  bool lastStepParallel() const { return m_ParallelIslands; }

  // One step of dt seconds (the fixed steps call it with Time::fixedDeltaTime).
  void Simulate(float dt);

  // The nearest collider along the ray (ties: the one enabled first). Rays starting inside a
  // collider do not hit it. direction need not be normalised; a zero direction hits nothing.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
               float maxDistance = Mathf::Infinity,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(
      Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Every collider touching or inside the ball, in the order they were enabled.
  std::vector<Collider*> OverlapSphere(
      Vector3 center, float radius,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

  // Contacts between the two colliders are skipped while `ignore` holds (a skin's own parts that
  // overlap by design, say); kept until either collider is destroyed.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  // Components register while enabled (their OnEnable / OnDisable do this).
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Joint* joint);
  void Unregister(Joint* joint);

  size_t bodyCount() const { return m_Bodies.size(); }

  void OnFixedStep() override;
  void OnSceneUnloaded() override;

 private:
  struct ColliderEntry {
    Collider* collider = nullptr;
    int body = -1;        // solver body index, or -1 for static scenery
    ColliderShape shape;  // world shape (static) or shape in the body's pivot frame
    Bounds bounds;        // world bounds at the start of the step (swept for moving ones)
    bool solid = false;   // takes part in contacts
  };
  struct Pair {
    int dynamicCollider;
    int otherCollider;
    // The two materials' averages, read on the main thread when the pair is found.
    float staticFriction;
    float dynamicFriction;
    float rollingFriction;
    float bounciness;
  };
  struct Contact {
    int body;
    int other;       // solver body of the other side, or -1
    Vector3 local;   // the touching point, body frame offset from the centre of mass
    Vector3 normal;  // direction the body is pushed
    float lambda;    // positional impulse of the normal correction
    float dynamicFriction;
    float rollingFriction;
    float bounciness;
    float approachSpeed;  // normal velocity at the start of the substep (negative: closing)
  };

  struct Blocker {
    Bounds bounds;  // last step's bounds (swept over a MovePosition)
    uint64_t step;  // the step that last saw the collider blocking
  };

  bool Hits(const Collider* c, QueryTriggerInteraction triggers) const;
  bool Queryable(const Collider* c) const;
  ColliderShape ShapeNow(const ColliderEntry& entry) const;
  // Outside a step: every collider of a sleeping dynamic body is tested.
  void WakeSleepersTouching(const Bounds& bounds);
  // Inside Gather: only the colliders of the bodies that slept when the step began.
  void WakeGatheredSleepersTouching(const Bounds& bounds);
  // The registered body a collider (or a joint) moves with, remembered between steps.
  Rigidbody* BodyOf(Collider& collider);
  Rigidbody* BodyOf(Joint& joint);
  int IndexOf(const Rigidbody* body) const;
  // The colliders' shapes in the body frame and the mass properties, derived again only when
  // what they depend on changed.
  void RefreshBodyShapes(size_t body, Vector3 pivot, Quaternion rotation);
  // The colliders' entries and each body's list of them, as the hierarchy stands (with the
  // world shapes and bounds of scenery colliders when asked).
  void BuildEntries(bool sceneryShapes);
  // The whole step of a world whose bodies are all kinematic.
  void StepKinematicOnly(float dt);
  void Gather(float dt);
  void FindPairs(float dt);
  struct PreparedJoint {
    Joint* joint;
    int a;
    int b;
  };
  // What one island's substeps read and write, each list in the step's global order.
  struct Island {
    std::vector<int> bodies;
    std::vector<PreparedJoint> joints;
    std::vector<Pair> pairs;
    std::vector<Contact> contacts;
    size_t cost = 0;  // a rough measure of its solve time
  };
  // Partitions the step's bodies, joints and pairs into islands (m_Islands[0, m_IslandCount)).
  void BuildIslands();
  // The whole substep loop for one island's bodies, joints and pairs.
  void SolveIsland(Island& island, int substeps, float h);
  void SolveContacts(const std::vector<Pair>& pairs, std::vector<Contact>& contacts);
  void SolvePairProbe(const Pair& pair, Vector3 bodyPoint, Vector3 normal, float depth,
                      std::vector<Contact>& contacts);
  void SolveContactVelocities(const std::vector<Contact>& contacts, float h);
  void WriteBack(float dt);
  void UpdateSleep(float dt);

  Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
  int m_SolverIterations = 8;
  bool m_AutoSimulation = true;
  bool m_QueriesHitTriggers = true;

  std::vector<Rigidbody*> m_Bodies;
  std::vector<Collider*> m_Colliders;
  std::vector<Joint*> m_Joints;
  // Scenery and kinematic colliders that take part in contacts, with the bounds they had last
  // step: a change wakes the bodies near them, and so does one that stops blocking.
  std::unordered_map<const Collider*, Blocker> m_StaticBounds;
  uint64_t m_StepCount = 0;
  // Moves whenever a body is enabled, disabled or destroyed: what colliders and joints remember
  // about their body is valid only for the count they saw.
  uint64_t m_BodyLayout = 1;

  // Working state of the current step.
  std::vector<SolverBody> m_Solver;
  std::vector<Vector3> m_Acceleration, m_AngularAcceleration;
  std::vector<float> m_Drag, m_AngularDrag, m_MaxAngular;
  std::vector<Vector3> m_KinematicStart, m_KinematicEnd;
  std::vector<Quaternion> m_KinematicStartRotation, m_KinematicEndRotation;
  std::vector<bool> m_KinematicMoves;
  std::vector<bool> m_KinematicRead;  // its pose along the step is read by contacts or joints
  std::vector<ColliderEntry> m_Entries;
  std::vector<std::vector<int>> m_BodyEntries;  // per body, its colliders' entries
  std::vector<Rigidbody::MassProperties> m_Mass;
  std::vector<bool> m_ShapesFresh;  // per body: its shapes were derived from the transform now
  std::vector<Vector3> m_FramePivot;
  std::vector<Quaternion> m_FrameRotation;
  std::vector<int> m_Sleepers;  // entries of the bodies asleep at the start of the step
  std::vector<int> m_Blocking;  // entries dynamic bodies collide with this step
  std::vector<PreparedJoint> m_Prepared;
  std::vector<Pair> m_Pairs;
  std::vector<std::pair<int, size_t>> m_WriteOrder;  // (depth, body) of the bodies that write
  struct KinematicMove {
    size_t body;
    Vector3 startPivot;
    Quaternion startRotation;
    Vector3 endPivot;
    Quaternion endRotation;
  };
  std::vector<KinematicMove> m_KinematicMovers;  // StepKinematicOnly's bodies that move
  std::vector<bool> m_Calm, m_IslandCalm;        // UpdateSleep's scratch
  std::vector<int> m_IslandParent;
  std::vector<float> m_IslandTime;
  // Islands of the current step; the list only grows, so that their lists keep their storage.
  std::vector<Island> m_Islands;
  size_t m_IslandCount = 0;
  bool m_ParallelIslands = false;  // this step's islands go to the workers
  size_t m_ParallelMinCost = kDefaultParallelMinCost;
  std::vector<int> m_BodyIsland;      // per body: its island, or -1 when the substeps only read it
  std::vector<int> m_RootIsland;      // BuildIslands' scratch: island of a union-find root
  std::vector<int> m_ReadOnlyBodies;  // simulated bodies the substeps only read
  std::vector<size_t> m_IslandOrder;  // the islands as handed to the workers, largest first
  WorkerPool m_Pool{DefaultWorkerThreads()};
  std::vector<ColliderShape> m_ShapeScratch;
  std::vector<const Collider*> m_ColliderList;
};

}  // namespace Engine
