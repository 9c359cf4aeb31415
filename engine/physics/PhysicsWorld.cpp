// The fixed-step simulation (order and rules in PhysicsWorld.h) and the scene queries.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StdCompat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// A body calm for this long (with its jointed partners) falls asleep.
constexpr float kSleepDelay = 0.4f;
// Extra room around swept bounds so that contacts are found a little before they touch.
constexpr float kContactMargin = 0.05f;
// Joint corrections are linearised about the current pose; a second pass removes most of what a
// long lever arm leaves over.
constexpr int kJointPasses = 2;

template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

Vector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
  return {HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f};
}

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

bool SameBounds(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}

Bounds Grown(Bounds b, float amount) {
  b.extents += Vector3::one() * amount;
  return b;
}

// Union-find root with path halving.
int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<size_t>(i)] != i) {
    parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    i = parent[static_cast<size_t>(i)];
  }
  return i;
}

}  // namespace

// --- registration ------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(Vector3 gravity) {
  m_Gravity = gravity;
  for (Rigidbody* body : m_Bodies) body->WakeUp();
}

void PhysicsWorld::Register(Rigidbody* body) {
  AddUnique(m_Bodies, body);
  ++m_BodyLayout;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  Remove(m_Bodies, body);
  body->m_SolverIndex = -1;
  ++m_BodyLayout;
}

void PhysicsWorld::Register(Collider* collider) { AddUnique(m_Colliders, collider); }

void PhysicsWorld::Unregister(Collider* collider) {
  Remove(m_Colliders, collider);
  auto it = m_StaticBounds.find(collider);
  if (it != m_StaticBounds.end()) {
    // Scenery that goes away may have been holding sleeping bodies up.
    const Bounds last = it->second.bounds;
    m_StaticBounds.erase(it);
    WakeSleepersTouching(last);
  }
}

void PhysicsWorld::Register(Joint* joint) { AddUnique(m_Joints, joint); }

void PhysicsWorld::Unregister(Joint* joint) {
  Remove(m_Joints, joint);
  if (Rigidbody* a = joint->body()) a->WakeUp();
  if (Rigidbody* b = joint->connectedBody()) b->WakeUp();
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  for (auto [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    std::vector<Ref<Collider>>& list = from->m_Ignored;
    const bool present = from->IsIgnoring(*to);
    if (ignore && !present) list.emplace_back(to);
    if (!ignore && present) {
      list.erase(
          std::remove_if(list.begin(), list.end(),
                         [other = to](const Ref<Collider>& c) { return c.Get() == other || !c; }),
          list.end());
    }
  }
}

void PhysicsWorld::OnFixedStep() {
  if (m_AutoSimulation) Simulate(Time::fixedDeltaTime());
}

void PhysicsWorld::OnSceneUnloaded() {
  m_Bodies.clear();
  m_Colliders.clear();
  m_Joints.clear();
  m_StaticBounds.clear();
  ++m_BodyLayout;
}

void PhysicsWorld::WakeSleepersTouching(const Bounds& bounds) {
  const Bounds zone = Grown(bounds, kContactMargin);
  for (Collider* c : m_Colliders) {
    Rigidbody* rb = c->attachedRigidbody();
    if (rb == nullptr || rb->isKinematic() || !rb->IsSleeping()) continue;
    if (zone.Intersects(c->bounds())) rb->WakeUp();
  }
}

// --- queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const Collider* c) const { return c->isActiveAndEnabled(); }

bool PhysicsWorld::Hits(const Collider* c, QueryTriggerInteraction triggers) const {
  if (!Queryable(c)) return false;
  if (!c->isTrigger()) return true;
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      return m_QueriesHitTriggers;
  }
  return false;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           QueryTriggerInteraction triggers) const {
  bool found = false;
  RaycastHit best;
  for (Collider* c : m_Colliders) {
    if (!Hits(c, triggers)) continue;
    RaycastHit candidate;
    if (c->Raycast(origin, direction, candidate, maxDistance) &&
        (!found || candidate.distance < best.distance)) {
      best = candidate;
      found = true;
    }
  }
  if (found) hit = best;
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : m_Colliders) {
    if (!Hits(c, triggers)) continue;
    RaycastHit candidate;
    if (c->Raycast(origin, direction, candidate, maxDistance)) hits.push_back(candidate);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius,
                                                   QueryTriggerInteraction triggers) const {
  std::vector<Collider*> out;
  for (Collider* c : m_Colliders) {
    if (!Hits(c, triggers)) continue;
    if (c->WorldShape().SignedDistance(center) <= radius) out.push_back(c);
  }
  return out;
}

// --- the step ----------------------------------------------------------------------------------

ColliderShape PhysicsWorld::ShapeNow(const ColliderEntry& entry) const {
  if (entry.body < 0) return entry.shape;
  const SolverBody& s = m_Solver[static_cast<size_t>(entry.body)];
  return ColliderShape::Placed(entry.shape, s.Pivot(), s.q);
}

int PhysicsWorld::IndexOf(const Rigidbody* body) const {
  if (body == nullptr) return -1;
  const int i = body->m_SolverIndex;
  if (i < 0 || static_cast<size_t>(i) >= m_Bodies.size()) return -1;
  return m_Bodies[static_cast<size_t>(i)] == body ? i : -1;
}

Rigidbody* PhysicsWorld::BodyOf(Collider& c) {
  if (c.m_BodyLayout == m_BodyLayout) {
    const GameObject* go = &c.gameObject();
    bool intact = true;
    for (const Handle& expected : c.m_BodyChain) {
      const GameObject* p = go->parent();
      if ((p != nullptr ? p->GetHandle() : Handle{}) != expected) {
        intact = false;
        break;
      }
      go = p;
    }
    if (intact) return c.m_CachedBody;
  }
  Rigidbody* rb = c.attachedRigidbody();
  c.m_BodyLayout = 0;
  // A disabled body is not remembered: nothing would tell when it is destroyed.
  if (rb == nullptr || IndexOf(rb) >= 0) {
    c.m_BodyChain.clear();
    const GameObject* stop = rb != nullptr ? &rb->gameObject() : nullptr;
    for (const GameObject* go = &c.gameObject(); go != stop; go = go->parent()) {
      const GameObject* p = go->parent();
      c.m_BodyChain.push_back(p != nullptr ? p->GetHandle() : Handle{});
    }
    c.m_CachedBody = rb;
    c.m_BodyLayout = m_BodyLayout;
  }
  return rb;
}

Rigidbody* PhysicsWorld::BodyOf(Joint& j) {
  if (j.m_BodyLayout == m_BodyLayout) return j.m_CachedBody;
  Rigidbody* rb = j.body();
  j.m_CachedBody = rb;
  j.m_BodyLayout = rb == nullptr || IndexOf(rb) >= 0 ? m_BodyLayout : 0;
  return rb;
}

namespace {

// What a body's shapes in its own frame depend on, as a flat list of words: the body's scale,
// then per collider its shape version, the local poses between its object and the body's, and
// how many there were. Each word goes to `f`, which returns false to stop early.
template <class F>
bool VisitShapeKey(const Rigidbody& rb, const GameObject& bodyObject,
                   const std::vector<const Collider*>& colliders, F&& f) {
  auto vector = [&](Vector3 v) {
    return f(compat::BitCast<uint32_t>(v.x)) && f(compat::BitCast<uint32_t>(v.y)) &&
           f(compat::BitCast<uint32_t>(v.z));
  };
  if (!vector(rb.transform().lossyScale())) return false;
  for (const Collider* c : colliders) {
    if (!f(c->shapeVersion())) return false;
    uint32_t depth = 0;
    for (const GameObject* go = &c->gameObject(); go != nullptr && go != &bodyObject;
         go = go->parent()) {
      const Transform& t = go->transform();
      const Quaternion q = t.localRotation();
      if (!vector(t.localPosition()) || !vector({q.x, q.y, q.z}) ||
          !f(compat::BitCast<uint32_t>(q.w)) || !vector(t.localScale())) {
        return false;
      }
      ++depth;
    }
    if (!f(depth)) return false;
  }
  return true;
}

}  // namespace

void PhysicsWorld::RefreshBodyShapes(size_t b, Vector3 pivot, Quaternion rotation) {
  Rigidbody* rb = m_Bodies[b];
  const std::vector<int>& entries = m_BodyEntries[b];
  m_ColliderList.clear();
  for (int i : entries) m_ColliderList.push_back(m_Entries[static_cast<size_t>(i)].collider);
  const GameObject& bodyObject = rb->gameObject();

  // Compared where it is stored, word by word, and rebuilt only when something differs.
  bool same = rb->m_MassCacheValid && rb->m_CachedColliders.size() == entries.size();
  for (size_t k = 0; same && k < entries.size(); ++k) {
    same = rb->m_CachedColliders[k] == m_ColliderList[k]->GetHandle();
  }
  if (same) {
    size_t at = 0;
    const std::vector<uint32_t>& key = rb->m_ShapeKey;
    same = VisitShapeKey(*rb, bodyObject, m_ColliderList,
                         [&](uint32_t word) { return at < key.size() && key[at++] == word; }) &&
           at == key.size();
  }
  m_ShapesFresh[b] = !same;
  if (!same) {
    rb->m_ShapeKey.clear();
    VisitShapeKey(*rb, bodyObject, m_ColliderList, [rb](uint32_t word) {
      rb->m_ShapeKey.push_back(word);
      return true;
    });
    rb->m_CachedColliders.clear();
    rb->m_CachedShapes.clear();
    m_ShapeScratch.clear();
    for (const Collider* c : m_ColliderList) {
      rb->m_CachedColliders.push_back(c->GetHandle());
      const ColliderShape relative = c->WorldShape().RelativeTo(pivot, rotation);
      rb->m_CachedShapes.push_back(relative);
      if (!c->isTrigger()) m_ShapeScratch.push_back(relative);
    }
    rb->m_CachedMass = rb->MassPropertiesOfShapes(m_ShapeScratch);
    rb->m_MassCacheValid = true;
  }
  for (size_t k = 0; k < entries.size(); ++k) {
    m_Entries[static_cast<size_t>(entries[k])].shape = rb->m_CachedShapes[k];
  }
  m_Mass[b] = rb->m_CachedMass;
}

void PhysicsWorld::WakeGatheredSleepersTouching(const Bounds& bounds) {
  const Bounds zone = Grown(bounds, kContactMargin);
  for (int i : m_Sleepers) {
    const ColliderEntry& e = m_Entries[static_cast<size_t>(i)];
    Rigidbody* rb = m_Bodies[static_cast<size_t>(e.body)];
    if (rb->m_Sleeping && zone.Intersects(e.bounds)) rb->WakeUp();
  }
}

void PhysicsWorld::BuildEntries(bool sceneryShapes) {
  const size_t bodyCount = m_Bodies.size();
  m_Entries.clear();
  m_BodyEntries.resize(bodyCount);
  for (std::vector<int>& list : m_BodyEntries) list.clear();
  for (Collider* c : m_Colliders) {
    ColliderEntry e;
    e.collider = c;
    e.body = IndexOf(BodyOf(*c));
    e.solid = !c->isTrigger();
    if (e.body >= 0) {
      m_BodyEntries[static_cast<size_t>(e.body)].push_back(static_cast<int>(m_Entries.size()));
    } else if (sceneryShapes) {
      e.shape = c->WorldShape();
      e.bounds = e.shape.WorldBounds();
    }
    m_Entries.push_back(e);
  }
}

void PhysicsWorld::StepKinematicOnly(float dt) {
  // What the full step does when every body is kinematic, and nothing else: nothing collides,
  // sleeps, wakes or is solved, so each body lands on the pose it was moved to with the velocity
  // of that move. Blockers are tracked again from the first step with a body physics moves.
  ++m_StepCount;
  m_StaticBounds.clear();
  const size_t bodyCount = m_Bodies.size();
  m_KinematicMovers.clear();
  for (size_t i = 0; i < bodyCount; ++i) {
    Rigidbody* rb = m_Bodies[i];
    rb->m_SolverIndex = static_cast<int>(i);
    const Transform& t = rb->transform();
    const Vector3 pivot = t.position();
    const Quaternion rotation = t.rotation();
    // Nothing applied waits on a kinematic body: it refuses forces, and turning kinematic drops
    // what was added before.
    if (rb->m_MovePosition || rb->m_MoveRotation) {
      const Vector3 endPivot = rb->m_MovePosition.value_or(pivot);
      const Quaternion endRotation = rb->m_MoveRotation.value_or(rotation);
      rb->m_MovePosition.reset();
      rb->m_MoveRotation.reset();
      if (endPivot != pivot || endRotation != rotation) {
        m_KinematicMovers.push_back({i, pivot, rotation, endPivot, endRotation});
        continue;
      }
    }
    rb->m_Velocity = rb->m_AngularVelocity = Vector3::zero();
    rb->m_WrittenPosition = pivot;
    rb->m_WrittenRotation = rotation;
    rb->m_HasWrittenPose = true;
  }
  if (m_KinematicMovers.empty()) return;

  // Only a move reads the centre of mass (for its velocity), and with it the colliders.
  BuildEntries(false);
  m_Mass.resize(bodyCount);
  m_ShapesFresh.assign(bodyCount, false);
  m_WriteOrder.clear();
  for (size_t k = 0; k < m_KinematicMovers.size(); ++k) {
    const KinematicMove& m = m_KinematicMovers[k];
    Rigidbody* rb = m_Bodies[m.body];
    RefreshBodyShapes(m.body, m.startPivot, m.startRotation);
    const Vector3 comLocal = m_Mass[m.body].centerOfMass;
    const Vector3 startCom = m.startPivot + m.startRotation * comLocal;
    const Vector3 endCom = m.endPivot + m.endRotation * comLocal;
    rb->m_Velocity = (endCom - startCom) / dt;
    rb->m_AngularVelocity = SolverBody::RotationBetween(m.startRotation, m.endRotation) / dt;
    m_WriteOrder.push_back({Depth(rb->transform()), k});
  }
  m_Entries.clear();
  // Parents first: writing a parent moves its children, whose own pose is written after.
  // (depth, index) pairs are unique: sorting them keeps equal depths in list order without the
  // buffer a stable sort allocates.
  std::sort(m_WriteOrder.begin(), m_WriteOrder.end());
  for (const auto& [depth, k] : m_WriteOrder) {
    const KinematicMove& m = m_KinematicMovers[k];
    Transform& t = m_Bodies[m.body]->transform();
    t.SetPosition(m.endPivot);
    t.SetRotation(m.endRotation);
  }
  // A written body may carry others below it.
  for (Rigidbody* rb : m_Bodies) {
    const Transform& t = rb->transform();
    rb->m_WrittenPosition = t.position();
    rb->m_WrittenRotation = t.rotation();
    rb->m_HasWrittenPose = true;
  }
}

void PhysicsWorld::Gather(float dt) {
  // Some body is not kinematic (Simulate steps worlds without one in StepKinematicOnly).
  ++m_StepCount;
  const size_t bodyCount = m_Bodies.size();
  m_FramePivot.resize(bodyCount);
  m_FrameRotation.resize(bodyCount);
  for (size_t i = 0; i < bodyCount; ++i) {
    Rigidbody* rb = m_Bodies[i];
    rb->m_SolverIndex = static_cast<int>(i);
    const Transform& t = rb->transform();
    m_FramePivot[i] = t.position();
    m_FrameRotation[i] = t.rotation();
  }

  BuildEntries(true);
  m_Mass.resize(bodyCount);
  m_ShapesFresh.assign(bodyCount, false);
  m_Sleepers.clear();
  for (size_t b = 0; b < bodyCount; ++b) {
    const Rigidbody* rb = m_Bodies[b];
    RefreshBodyShapes(b, m_FramePivot[b], m_FrameRotation[b]);
    // The wake checks below read the bounds of sleepers and of what blocks them.
    const bool sleeper = !rb->m_IsKinematic && rb->m_Sleeping;
    if (!sleeper && !(rb->m_IsKinematic && rb->m_DetectCollisions)) continue;
    for (int i : m_BodyEntries[b]) {
      ColliderEntry& e = m_Entries[static_cast<size_t>(i)];
      e.bounds = ColliderShape::Placed(e.shape, m_FramePivot[b], m_FrameRotation[b]).WorldBounds();
      if (sleeper) m_Sleepers.push_back(i);
    }
  }

  auto movesThisStep = [this](size_t i) {
    const Rigidbody* rb = m_Bodies[i];
    if (rb->m_MovePosition || rb->m_MoveRotation) return true;
    if (!rb->m_HasWrittenPose) return true;
    return m_FramePivot[i] != rb->m_WrittenPosition || m_FrameRotation[i] != rb->m_WrittenRotation;
  };

  // Scenery and kinematic bodies that moved, appeared or changed size wake what sleeps near them.
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    ColliderEntry& e = m_Entries[i];
    if (!e.solid) continue;
    const Rigidbody* owner = e.body >= 0 ? m_Bodies[static_cast<size_t>(e.body)] : nullptr;
    if (owner != nullptr && (!owner->m_IsKinematic || !owner->m_DetectCollisions)) continue;
    Bounds now = e.bounds;
    if (owner != nullptr && owner->m_MovePosition) {
      Bounds moved = now;
      moved.center += *owner->m_MovePosition - m_FramePivot[static_cast<size_t>(e.body)];
      now.Encapsulate(moved);
    }
    auto it = m_StaticBounds.find(e.collider);
    const bool changed = it == m_StaticBounds.end() || !SameBounds(it->second.bounds, now) ||
                         (owner != nullptr && movesThisStep(static_cast<size_t>(e.body)));
    if (changed) {
      Bounds zone = now;
      if (it != m_StaticBounds.end()) zone.Encapsulate(it->second.bounds);
      WakeGatheredSleepersTouching(zone);
    }
    if (it != m_StaticBounds.end()) {
      it->second = {now, m_StepCount};
    } else {
      m_StaticBounds.emplace(e.collider, Blocker{now, m_StepCount});
    }
  }
  // A collider that stopped blocking (turned trigger, lost its collisions, became part of a
  // dynamic body) no longer holds up what slept on it.
  for (auto it = m_StaticBounds.begin(); it != m_StaticBounds.end();) {
    if (it->second.step == m_StepCount) {
      ++it;
      continue;
    }
    WakeGatheredSleepersTouching(it->second.bounds);
    it = m_StaticBounds.erase(it);
  }

  // Bodies that moved by their transform wake; sleeping bodies jointed to a moving one wake, and
  // so on through the chain.
  for (size_t i = 0; i < bodyCount; ++i) {
    Rigidbody* rb = m_Bodies[i];
    if (rb->m_IsKinematic || !rb->m_Sleeping || !rb->m_HasWrittenPose) continue;
    if (movesThisStep(i)) rb->WakeUp();
  }
  for (size_t pass = 0; pass <= m_Joints.size(); ++pass) {
    bool woke = false;
    for (Joint* j : m_Joints) {
      Rigidbody* a = BodyOf(*j);
      Rigidbody* b = j->connectedBody();
      if (a == nullptr || b == nullptr || j->isBroken()) continue;
      auto active = [&](const Rigidbody* r) {
        if (!r->m_IsKinematic) return !r->m_Sleeping;
        const int index = IndexOf(r);
        if (index >= 0) return movesThisStep(static_cast<size_t>(index));
        // Not simulated (disabled): the transform alone says whether it moved.
        if (r->m_MovePosition || r->m_MoveRotation || !r->m_HasWrittenPose) return true;
        return r->transform().position() != r->m_WrittenPosition ||
               r->transform().rotation() != r->m_WrittenRotation;
      };
      for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        if (!to->m_IsKinematic && to->m_Sleeping && active(from)) {
          to->WakeUp();
          woke = true;
        }
      }
    }
    if (!woke) break;
  }

  // Solver bodies.
  m_Solver.assign(bodyCount, SolverBody{});
  m_Acceleration.assign(bodyCount, Vector3::zero());
  m_AngularAcceleration.assign(bodyCount, Vector3::zero());
  m_Drag.assign(bodyCount, 0.0f);
  m_AngularDrag.assign(bodyCount, 0.0f);
  m_MaxAngular.assign(bodyCount, 0.0f);
  m_KinematicStart.assign(bodyCount, Vector3::zero());
  m_KinematicEnd.assign(bodyCount, Vector3::zero());
  m_KinematicStartRotation.assign(bodyCount, Quaternion::identity());
  m_KinematicEndRotation.assign(bodyCount, Quaternion::identity());
  m_KinematicMoves.assign(bodyCount, false);
  for (size_t i = 0; i < bodyCount; ++i) {
    Rigidbody* rb = m_Bodies[i];
    Vector3 pivot = m_FramePivot[i];
    Quaternion rotation = m_FrameRotation[i];
    const Rigidbody::MassProperties& props = m_Mass[i];
    SolverBody& s = m_Solver[i];
    s.rigidbody = rb;
    s.comLocal = props.centerOfMass;
    const bool kinematic = rb->m_IsKinematic;
    // What was applied to the body is used up by this step (a kinematic body ignores it).
    const Vector3 force = rb->m_Force, acceleration = rb->m_Acceleration;
    const Vector3 impulse = rb->m_Impulse, velocityChange = rb->m_VelocityChange;
    const Vector3 torque = rb->m_Torque, angularAcceleration = rb->m_AngularAcceleration;
    const Vector3 angularImpulse = rb->m_AngularImpulse;
    const Vector3 angularVelocityChange = rb->m_AngularVelocityChange;
    rb->m_Force = rb->m_Acceleration = rb->m_Impulse = rb->m_VelocityChange = Vector3::zero();
    rb->m_Torque = rb->m_AngularAcceleration = rb->m_AngularImpulse = rb->m_AngularVelocityChange =
        Vector3::zero();
    if (kinematic) {
      // Moved along a straight line onto its end pose; nothing pushes it, so it needs neither
      // masses nor drag.
      const Vector3 endPivot = rb->m_MovePosition.value_or(pivot);
      const Quaternion endRotation = rb->m_MoveRotation.value_or(rotation);
      rb->m_MovePosition.reset();
      rb->m_MoveRotation.reset();
      m_KinematicStart[i] = pivot;
      m_KinematicStartRotation[i] = rotation;
      m_KinematicEnd[i] = endPivot;
      m_KinematicEndRotation[i] = endRotation;
      m_KinematicMoves[i] = endPivot != pivot || endRotation != rotation;
      s.q = rotation;
      s.x = pivot + rotation * s.comLocal;
      s.dynamic = false;
      const Vector3 endCom = endPivot + endRotation * s.comLocal;
      s.v = (endCom - s.x) / dt;
      s.w = m_KinematicMoves[i] ? SolverBody::RotationBetween(rotation, endRotation) / dt
                                : Vector3::zero();
      continue;
    }
    if (rb->m_MovePosition) pivot = *rb->m_MovePosition;
    if (rb->m_MoveRotation) rotation = *rb->m_MoveRotation;
    rb->m_MovePosition.reset();
    rb->m_MoveRotation.reset();
    s.q = rotation;
    s.x = pivot + rotation * s.comLocal;
    s.dynamic = !rb->m_Sleeping;
    if (!s.dynamic) {
      s.v = s.w = Vector3::zero();
      continue;
    }
    const RigidbodyConstraints k = rb->m_Constraints;
    const Vector3 positionFree =
        FreeAxes(k, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                 RigidbodyConstraints::FreezePositionZ);
    s.rotationFree =
        FreeAxes(k, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                 RigidbodyConstraints::FreezeRotationZ);
    const float inverseMass = 1.0f / rb->m_Mass;
    s.invMass = positionFree * inverseMass;
    s.invInertiaLocal = props.inverseInertia;
    s.RefreshInertia();
    s.v = rb->m_Velocity + Vector3::Scale(impulse * inverseMass + velocityChange, positionFree);
    s.w = rb->m_AngularVelocity + s.ApplyInvInertia(angularImpulse) +
          Vector3::Scale(angularVelocityChange, s.rotationFree);
    s.v = Vector3::Scale(s.v, positionFree);
    s.w = Vector3::Scale(s.w, s.rotationFree);
    const Vector3 gravity = rb->m_UseGravity ? m_Gravity : Vector3::zero();
    m_Acceleration[i] = Vector3::Scale(gravity + force * inverseMass + acceleration, positionFree);
    m_AngularAcceleration[i] =
        s.ApplyInvInertia(torque) + Vector3::Scale(angularAcceleration, s.rotationFree);
    m_Drag[i] = rb->m_Drag;
    m_AngularDrag[i] = rb->m_AngularDrag;
    m_MaxAngular[i] = rb->m_MaxAngularVelocity;
  }

  // Shapes of moving colliders in their body's frame, and bounds covering the step.
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    ColliderEntry& e = m_Entries[i];
    if (e.body < 0) continue;
    const size_t b = static_cast<size_t>(e.body);
    // Contacts read the bounds of moving bodies and of the kinematic ones that block them.
    const Rigidbody* owner = m_Bodies[b];
    if (!m_Solver[b].dynamic && !(owner->m_IsKinematic && owner->m_DetectCollisions)) continue;
    // A moving body's shapes are taken from its transform as they always were: the remembered
    // ones differ from them by rounding, and a figure balanced on a knife-edge falls by that.
    if (m_Solver[b].dynamic && !m_ShapesFresh[b]) {
      e.shape = e.collider->WorldShape().RelativeTo(m_FramePivot[b], m_FrameRotation[b]);
    }
    e.bounds = ShapeNow(e).WorldBounds();
    if (m_KinematicMoves[b]) {
      e.bounds.Encapsulate(
          ColliderShape::Placed(e.shape, m_KinematicEnd[b], m_KinematicEndRotation[b])
              .WorldBounds());
    }
  }

  // Joints whose bodies are both simulated this step and that act on them.
  m_Prepared.clear();
  for (size_t k = 0; k < m_Joints.size(); ++k) {
    Joint* j = m_Joints[k];
    if (j->isBroken()) continue;
    if (!j->ActsOnBodies()) {
      j->m_CurrentForce = j->m_CurrentTorque = Vector3::zero();
      continue;
    }
    const int ia = IndexOf(BodyOf(*j));
    if (ia < 0) continue;
    int b = -1;
    if (Rigidbody* connected = j->connectedBody()) {
      b = IndexOf(connected);
      if (b < 0) continue;
    } else if (!j->m_ConnectedBody.GetHandle().IsNull()) {
      continue;  // the connected body was destroyed: the joint holds nothing
    }
    SolverBody& sa = m_Solver[static_cast<size_t>(ia)];
    SolverBody* sb = b >= 0 ? &m_Solver[static_cast<size_t>(b)] : nullptr;
    if (!sa.dynamic && (sb == nullptr || !sb->dynamic)) continue;
    j->Prepare(sa, sb);
    m_Prepared.push_back({j, ia, b});
  }
}

void PhysicsWorld::FindPairs(float dt) {
  m_Pairs.clear();
  // What dynamic bodies can touch: scenery and kinematic bodies with collisions.
  m_Blocking.clear();
  for (size_t j = 0; j < m_Entries.size(); ++j) {
    const ColliderEntry& o = m_Entries[j];
    if (!o.solid) continue;
    if (o.body >= 0) {
      const Rigidbody* rb = m_Bodies[static_cast<size_t>(o.body)];
      // Dynamic bodies (awake or asleep) do not collide with each other.
      if (!rb->m_IsKinematic || !rb->m_DetectCollisions) continue;
    }
    m_Blocking.push_back(static_cast<int>(j));
  }
  if (m_Blocking.empty()) return;
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    const ColliderEntry& e = m_Entries[i];
    if (!e.solid || e.body < 0) continue;
    const SolverBody& s = m_Solver[static_cast<size_t>(e.body)];
    if (!s.dynamic || !s.rigidbody->m_DetectCollisions) continue;
    const float reach = (s.v.magnitude() + s.w.magnitude() * e.bounds.extents.magnitude()) * dt +
                        m_Acceleration[static_cast<size_t>(e.body)].magnitude() * dt * dt;
    const Bounds swept = Grown(e.bounds, reach + kContactMargin);
    for (int j : m_Blocking) {
      const ColliderEntry& o = m_Entries[static_cast<size_t>(j)];
      if (o.body == e.body) continue;
      if (!swept.Intersects(o.bounds)) continue;
      if (!e.collider->m_Ignored.empty() && e.collider->IsIgnoring(*o.collider)) continue;
      const PhysicMaterial& ma = e.collider->material();
      const PhysicMaterial& mb = o.collider->material();
      m_Pairs.push_back({static_cast<int>(i), j, 0.5f * (ma.staticFriction + mb.staticFriction),
                         0.5f * (ma.dynamicFriction + mb.dynamicFriction),
                         0.5f * (ma.rollingFriction + mb.rollingFriction),
                         0.5f * (ma.bounciness + mb.bounciness)});
    }
  }
}

void PhysicsWorld::SolvePairProbe(const Pair& pair, Vector3 bodyPoint, Vector3 normal, float depth,
                                  std::vector<Contact>& contacts) {
  const ColliderEntry& d = m_Entries[static_cast<size_t>(pair.dynamicCollider)];
  const ColliderEntry& o = m_Entries[static_cast<size_t>(pair.otherCollider)];
  SolverBody& s = m_Solver[static_cast<size_t>(d.body)];
  const Vector3 r = bodyPoint - s.x;
  const float w = s.PositionalInverseMass(r, normal);
  if (w <= 0.0f) return;
  const float staticFriction = pair.staticFriction;
  const SolverBody* other = o.body >= 0 ? &m_Solver[static_cast<size_t>(o.body)] : nullptr;

  const Vector3 local = Quaternion::Inverse(s.q) * r;
  const Vector3 pointVelocity = s.vPrev + Vector3::Cross(s.wPrev, r);
  const Vector3 otherVelocity = other ? other->PointVelocity(bodyPoint) : Vector3::zero();
  const float approach = Vector3::Dot(pointVelocity - otherVelocity, normal);

  const float lambda = depth / w;
  s.ApplyPositionImpulse(normal * lambda, r);

  // Static friction: undo the sliding of the touching point in this substep while the needed
  // tangential correction stays within the friction cone.
  const Vector3 current = s.x + s.q * local;
  const Vector3 previous = s.xPrev + s.qPrev * local;
  Vector3 otherMotion;
  if (other != nullptr) {
    const Vector3 otherLocal = Quaternion::Inverse(other->q) * (bodyPoint - other->x);
    otherMotion = bodyPoint - (other->xPrev + other->qPrev * otherLocal);
  }
  const Vector3 slide = (current - previous) - otherMotion;
  const Vector3 tangential = slide - normal * Vector3::Dot(slide, normal);
  const float slideLength = tangential.magnitude();
  if (slideLength > 1e-9f) {
    const Vector3 t = tangential / slideLength;
    const Vector3 rt = current - s.x;
    const float wt = s.PositionalInverseMass(rt, t);
    if (wt > 0.0f) {
      const float lambdaT = slideLength / wt;
      if (lambdaT < staticFriction * lambda) s.ApplyPositionImpulse(-t * lambdaT, rt);
    }
  }

  Contact c;
  c.body = d.body;
  c.other = o.body;
  c.local = local;
  c.normal = normal;
  c.lambda = lambda;
  c.dynamicFriction = pair.dynamicFriction;
  c.rollingFriction = pair.rollingFriction;
  c.bounciness = pair.bounciness;
  c.approachSpeed = approach;
  contacts.push_back(c);
}

void PhysicsWorld::SolveContacts(const std::vector<Pair>& pairs, std::vector<Contact>& contacts) {
  contacts.clear();
  for (const Pair& pair : pairs) {
    const ColliderEntry& d = m_Entries[static_cast<size_t>(pair.dynamicCollider)];
    const ColliderEntry& o = m_Entries[static_cast<size_t>(pair.otherCollider)];
    const ColliderShape other = ShapeNow(o);
    // Every probe reads the body's pose after the previous probe's correction; a probe that
    // found no depth left the pose alone, so the placed shape is placed again only after one
    // that corrected.
    ColliderShape placed = ShapeNow(d);
    // The pair was found for the whole step; in this substep the two may be apart, and then no
    // probe can find a depth (every probe lies within its volume's bounds).
    if (!Grown(placed.WorldBounds(), 1e-4f).Intersects(other.WorldBounds())) continue;
    bool moved = false;
    auto probe = [&](Vector3 point, float radius) {
      Vector3 n;
      const float depth = radius - other.SignedDistance(point, &n);
      if (depth > 0.0f) {
        SolvePairProbe(pair, point - n * radius, n, depth, contacts);
        placed = ShapeNow(d);
        moved = true;
      }
    };
    switch (d.shape.kind) {
      case ColliderShape::Kind::Sphere:
        probe(placed.center, d.shape.radius);
        break;
      case ColliderShape::Kind::Capsule: {
        Vector3 a, b;
        placed.Segment(a, b);
        probe(a, d.shape.radius);
        placed.Segment(a, b);
        probe(b, d.shape.radius);
        // The distance to a convex volume is convex along the segment: ternary search finds the
        // deepest interior point (a capsule lying across an edge touches there).
        // Golden sections keep one of the two inner points for the next round, so each round
        // costs one distance; 21 rounds narrow the interval to 4e-5 of the segment.
        placed.Segment(a, b);
        constexpr float kInverseGolden = 0.6180339887f;
        auto distanceAt = [&](float at) {
          return other.SignedDistance(Vector3::LerpUnclamped(a, b, at));
        };
        float lo = 0.0f, hi = 1.0f;
        float m1 = hi - kInverseGolden * (hi - lo), m2 = lo + kInverseGolden * (hi - lo);
        float d1 = distanceAt(m1), d2 = distanceAt(m2);
        for (int it = 0; it < 20; ++it) {
          if (d1 < d2) {
            hi = m2;
            m2 = m1;
            d2 = d1;
            m1 = hi - kInverseGolden * (hi - lo);
            d1 = distanceAt(m1);
          } else {
            lo = m1;
            m1 = m2;
            d1 = d2;
            m2 = lo + kInverseGolden * (hi - lo);
            d2 = distanceAt(m2);
          }
        }
        const float t = 0.5f * (lo + hi);
        if (t > 0.02f && t < 0.98f) probe(Vector3::LerpUnclamped(a, b, t), d.shape.radius);
        break;
      }
      case ColliderShape::Kind::Box: {
        Vector3 corners[8];
        placed.Corners(corners);
        for (int k = 0; k < 8; ++k) {
          moved = false;
          probe(corners[k], 0.0f);
          if (moved) placed.Corners(corners);
        }
        if (other.kind == ColliderShape::Kind::Sphere) {
          const Vector3 nearest = placed.ClosestPoint(other.center);
          if (nearest != other.center) probe(nearest, 0.0f);
        }
        if (other.kind == ColliderShape::Kind::Box) {
          // The other box's corners pushing into this one (a box resting on a narrower post).
          Vector3 otherCorners[8];
          other.Corners(otherCorners);
          for (const Vector3& corner : otherCorners) {
            Vector3 g;
            const float distance = placed.SignedDistance(corner, &g);
            if (distance < 0.0f) {
              SolvePairProbe(pair, corner - g * distance, -g, -distance, contacts);
              placed = ShapeNow(d);
            }
          }
        }
        break;
      }
    }
  }
}

void PhysicsWorld::SolveContactVelocities(const std::vector<Contact>& contacts, float h) {
  const float bounceThreshold = 2.0f * m_Gravity.magnitude() * h;
  for (const Contact& c : contacts) {
    SolverBody& s = m_Solver[static_cast<size_t>(c.body)];
    const SolverBody* other = c.other >= 0 ? &m_Solver[static_cast<size_t>(c.other)] : nullptr;
    const Vector3 r = s.q * c.local;
    const Vector3 p = s.x + r;
    const Vector3 otherVelocity = other ? other->PointVelocity(p) : Vector3::zero();

    // Normal: no approach and no separation left over from the position correction, unless the
    // contact bounces.
    Vector3 relative = s.PointVelocity(p) - otherVelocity;
    const float vn = Vector3::Dot(relative, c.normal);
    float target = 0.0f;
    if (c.bounciness > 0.0f && c.approachSpeed < -bounceThreshold) {
      target = -c.bounciness * c.approachSpeed;
    }
    const float wn = s.PositionalInverseMass(r, c.normal);
    if (wn > 0.0f) s.ApplyVelocityImpulse(c.normal * ((target - vn) / wn), r);

    // Dynamic friction, bounded by the normal impulse of the substep.
    relative = s.PointVelocity(p) - otherVelocity;
    const Vector3 tangential = relative - c.normal * Vector3::Dot(relative, c.normal);
    const float speed = tangential.magnitude();
    if (speed > 1e-9f) {
      const Vector3 t = tangential / speed;
      const float wt = s.PositionalInverseMass(r, t);
      if (wt > 0.0f) {
        const float impulse = Mathf::Min(speed / wt, c.dynamicFriction * c.lambda / h);
        s.ApplyVelocityImpulse(-t * impulse, r);
      }
    }

    // Rolling and spinning resistance: a torque impulse of at most rollingFriction times the
    // normal impulse against the turning relative to the other side.
    if (c.rollingFriction > 0.0f) {
      const Vector3 turning = s.w - (other ? other->w : Vector3::zero());
      const float rate = turning.magnitude();
      if (rate > 1e-9f) {
        const Vector3 axis = turning / rate;
        const float wa = s.AngularInverseMass(axis);
        if (wa > 0.0f) {
          const float impulse = Mathf::Min(rate / wa, c.rollingFriction * c.lambda / h);
          s.ApplyAngularVelocityImpulse(-axis * impulse);
        }
      }
    }
  }
}

void PhysicsWorld::WriteBack(float dt) {
  (void)dt;
  // Only bodies whose pose the step changed write it, parents first: writing a parent moves its
  // children, whose own pose is written after.
  m_WriteOrder.clear();
  for (size_t i = 0; i < m_Bodies.size(); ++i) {
    const bool writes = m_Bodies[i]->m_IsKinematic ? m_KinematicMoves[i] : m_Solver[i].dynamic;
    if (writes) m_WriteOrder.push_back({Depth(m_Bodies[i]->transform()), i});
  }
  std::sort(m_WriteOrder.begin(), m_WriteOrder.end());  // in list order within a depth
  for (const auto& [depth, i] : m_WriteOrder) {
    Rigidbody* rb = m_Bodies[i];
    const SolverBody& s = m_Solver[i];
    Transform& t = rb->transform();
    if (rb->m_IsKinematic) {
      t.SetPosition(m_KinematicEnd[i]);
      t.SetRotation(m_KinematicEndRotation[i]);
    } else {
      t.SetPosition(s.Pivot());
      t.SetRotation(s.q);
    }
  }
  for (size_t i = 0; i < m_Bodies.size(); ++i) {
    Rigidbody* rb = m_Bodies[i];
    const SolverBody& s = m_Solver[i];
    if (rb->m_IsKinematic || s.dynamic) {
      rb->m_Velocity = s.v;
      rb->m_AngularVelocity = s.w;
    }
    const Transform& t = rb->transform();
    rb->m_WrittenPosition = t.position();
    rb->m_WrittenRotation = t.rotation();
    rb->m_HasWrittenPose = true;
  }
}

void PhysicsWorld::UpdateSleep(float dt) {
  const size_t n = m_Bodies.size();
  std::vector<bool>& calm = m_Calm;
  calm.assign(n, true);
  for (size_t i = 0; i < n; ++i) {
    const SolverBody& s = m_Solver[i];
    Rigidbody* rb = m_Bodies[i];
    if (rb->m_IsKinematic) {
      calm[i] = !m_KinematicMoves[i];
      continue;
    }
    if (!s.dynamic) continue;
    // w . I w, with the tensor recovered from the solver's inverse.
    const Vector3 wl = Quaternion::Inverse(s.q) * s.w;
    const float rotational = Vector3::Dot(wl, m_Mass[i].inertia.MultiplyVector(wl));
    const float energy = 0.5f * s.v.sqrMagnitude() + 0.5f * rotational / rb->m_Mass;
    calm[i] = rb->m_SleepThreshold > 0.0f && energy < rb->m_SleepThreshold;
  }
  // Islands of jointed bodies sleep and wake together.
  std::vector<int>& parent = m_IslandParent;
  parent.resize(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (const PreparedJoint& pj : m_Prepared) {
    if (pj.b < 0) continue;
    const bool aKinematic = m_Bodies[static_cast<size_t>(pj.a)]->m_IsKinematic;
    const bool bKinematic = m_Bodies[static_cast<size_t>(pj.b)]->m_IsKinematic;
    if (aKinematic || bKinematic) {
      // A kinematic partner is not part of the island, but its motion keeps the island awake.
      const int dyn = aKinematic ? pj.b : pj.a;
      const int kin = aKinematic ? pj.a : pj.b;
      if (!calm[static_cast<size_t>(kin)]) calm[static_cast<size_t>(dyn)] = false;
      continue;
    }
    parent[static_cast<size_t>(Root(parent, pj.a))] = Root(parent, pj.b);
  }
  std::vector<bool>& islandCalm = m_IslandCalm;
  islandCalm.assign(n, true);
  std::vector<float>& islandTime = m_IslandTime;
  islandTime.assign(n, Mathf::Infinity);
  for (size_t i = 0; i < n; ++i) {
    if (!m_Solver[i].dynamic) continue;
    const size_t root = static_cast<size_t>(Root(parent, static_cast<int>(i)));
    Rigidbody* rb = m_Bodies[i];
    rb->m_CalmTime = calm[i] ? rb->m_CalmTime + dt : 0.0f;
    if (!calm[i]) islandCalm[root] = false;
    islandTime[root] = Mathf::Min(islandTime[root], rb->m_CalmTime);
  }
  for (size_t i = 0; i < n; ++i) {
    if (!m_Solver[i].dynamic) continue;
    const size_t root = static_cast<size_t>(Root(parent, static_cast<int>(i)));
    if (islandCalm[root] && islandTime[root] >= kSleepDelay) m_Bodies[i]->Sleep();
  }
}

int PhysicsWorld::DefaultWorkerThreads() {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(hardware - 1, 0, 3);
}

void PhysicsWorld::BuildIslands() {
  // Why solving the islands apart gives the very bits of one loop over everything: within the
  // substeps a body is written only by its own integration (or its kinematic interpolation), by
  // the contacts of its own pairs and by the joints that hold it; every correction of a body
  // that is not moving by physics (SolverBody checks `dynamic`) leaves it untouched. So the
  // bodies written there (awake dynamic ones, and moving kinematic ones that a joint or contact
  // reads) are joined by their joints and pairs, and each island's writes read only its own
  // bodies and bodies nobody writes in the substeps, whose state is the same all through them.
  // Each island keeps the global order of its bodies, joints and pairs, so every body sees the
  // same operations on the same values in the same order as in the single loop; how islands
  // interleave cannot matter. Contacts are per island, so their lists keep the order too.
  const size_t n = m_Solver.size();
  auto written = [this](int i) {
    const size_t k = static_cast<size_t>(i);
    return m_Solver[k].dynamic || (m_KinematicMoves[k] && m_KinematicRead[k]);
  };
  std::vector<int>& parent = m_IslandParent;
  parent.resize(n);
  std::iota(parent.begin(), parent.end(), 0);
  auto join = [&](int a, int b) {
    if (b < 0 || !written(a) || !written(b)) return;
    parent[static_cast<size_t>(Root(parent, a))] = Root(parent, b);
  };
  for (const PreparedJoint& pj : m_Prepared) join(pj.a, pj.b);
  for (const Pair& pair : m_Pairs) {
    join(m_Entries[static_cast<size_t>(pair.dynamicCollider)].body,
         m_Entries[static_cast<size_t>(pair.otherCollider)].body);
  }

  m_IslandCount = 0;
  m_BodyIsland.assign(n, -1);
  m_RootIsland.assign(n, -1);
  m_ReadOnlyBodies.clear();
  for (size_t i = 0; i < n; ++i) {
    if (!written(static_cast<int>(i))) {
      m_ReadOnlyBodies.push_back(static_cast<int>(i));
      continue;
    }
    int& island = m_RootIsland[static_cast<size_t>(Root(parent, static_cast<int>(i)))];
    if (island < 0) {
      island = static_cast<int>(m_IslandCount++);
      if (m_Islands.size() < m_IslandCount) m_Islands.emplace_back();
      Island& fresh = m_Islands[static_cast<size_t>(island)];
      fresh.bodies.clear();
      fresh.joints.clear();
      fresh.pairs.clear();
    }
    m_BodyIsland[i] = island;
    m_Islands[static_cast<size_t>(island)].bodies.push_back(static_cast<int>(i));
  }
  // A prepared joint has a body that moves by physics; a pair's first body always does.
  for (const PreparedJoint& pj : m_Prepared) {
    const int owner = written(pj.a) ? pj.a : pj.b;
    GG_ASSERT(owner >= 0 && m_BodyIsland[static_cast<size_t>(owner)] >= 0,
              "a prepared joint holds a body that moves by physics");
    m_Islands[static_cast<size_t>(m_BodyIsland[static_cast<size_t>(owner)])].joints.push_back(pj);
  }
  for (const Pair& pair : m_Pairs) {
    const int body = m_Entries[static_cast<size_t>(pair.dynamicCollider)].body;
    m_Islands[static_cast<size_t>(m_BodyIsland[static_cast<size_t>(body)])].pairs.push_back(pair);
  }

  // A rough weight of an island's solve: a joint (three solves per substep) or a contact pair
  // counts three, a body's integration one.
  size_t total = 0, largest = 0, working = 0;
  m_IslandOrder.resize(m_IslandCount);
  for (size_t k = 0; k < m_IslandCount; ++k) {
    Island& island = m_Islands[k];
    island.cost = 3 * (island.joints.size() + island.pairs.size()) + island.bodies.size();
    total += island.cost;
    largest = std::max(largest, island.cost);
    if (!island.joints.empty() || !island.pairs.empty()) ++working;
    m_IslandOrder[k] = k;
  }
  // Handing islands to the workers pays only when what they take off the main thread outweighs
  // waking them and waiting for the last one; otherwise everything runs here, in order.
  m_ParallelIslands =
      m_Pool.threadCount() > 0 && working >= 2 && total - largest >= m_ParallelMinCost;
  if (m_ParallelIslands) {
    std::sort(m_IslandOrder.begin(), m_IslandOrder.end(), [this](size_t a, size_t b) {
      const size_t ca = m_Islands[a].cost, cb = m_Islands[b].cost;
      return ca != cb ? ca > cb : a < b;
    });
  }
}

void PhysicsWorld::SolveIsland(Island& island, int substeps, float h) {
  for (int step = 0; step < substeps; ++step) {
    for (int b : island.bodies) {
      const size_t i = static_cast<size_t>(b);
      SolverBody& s = m_Solver[i];
      s.vPrev = s.v;
      s.wPrev = s.w;
      s.xPrev = s.x;
      s.qPrev = s.q;
      if (s.dynamic) {
        s.v += m_Acceleration[i] * h;
        s.v /= 1.0f + m_Drag[i] * h;
        s.x += s.v * h;
        s.w += m_AngularAcceleration[i] * h;
        s.w /= 1.0f + m_AngularDrag[i] * h;
        s.w = Vector3::ClampMagnitude(s.w, m_MaxAngular[i]);
        s.q = SolverBody::Rotated(s.q, s.w * h);
        s.RefreshInertia();
        s.xPredicted = s.x;
        s.qPredicted = s.q;
      } else {
        // A moving kinematic body that a joint or contact reads, along its straight line.
        const float f = static_cast<float>(step + 1) / static_cast<float>(substeps);
        s.q = Quaternion::Slerp(m_KinematicStartRotation[i], m_KinematicEndRotation[i], f);
        s.x = Vector3::LerpUnclamped(m_KinematicStart[i], m_KinematicEnd[i], f) + s.q * s.comLocal;
      }
    }
    SolveContacts(island.pairs, island.contacts);
    for (const PreparedJoint& pj : island.joints) pj.joint->BeginSubstep();
    for (int pass = 0; pass < kJointPasses; ++pass) {
      for (const PreparedJoint& pj : island.joints) {
        SolverBody* b = pj.b >= 0 ? &m_Solver[static_cast<size_t>(pj.b)] : nullptr;
        pj.joint->SolvePositions(m_Solver[static_cast<size_t>(pj.a)], b, h);
      }
    }
    for (int b : island.bodies) {
      SolverBody& s = m_Solver[static_cast<size_t>(b)];
      if (!s.dynamic) continue;
      // The integrated velocity plus what the corrections added: the same as (x - xPrev) / h,
      // without the cancellation that loses digits far from the origin.
      s.v += (s.x - s.xPredicted) / h;
      s.w += SolverBody::RotationBetween(s.qPredicted, s.q) / h;
    }
    SolveContactVelocities(island.contacts, h);
    for (const PreparedJoint& pj : island.joints) {
      SolverBody* b = pj.b >= 0 ? &m_Solver[static_cast<size_t>(pj.b)] : nullptr;
      pj.joint->SolveVelocities(m_Solver[static_cast<size_t>(pj.a)], b, h);
    }
  }
}

void PhysicsWorld::Simulate(float dt) {
  if (dt <= 0.0f) return;
  m_IslandCount = 0;
  m_ParallelIslands = false;
  if (std::all_of(m_Bodies.begin(), m_Bodies.end(),
                  [](const Rigidbody* rb) { return rb->m_IsKinematic; })) {
    StepKinematicOnly(dt);
    return;
  }
  const int substeps = m_SolverIterations;
  const float h = dt / static_cast<float>(substeps);
  Gather(dt);
  const size_t n = m_Solver.size();
  // With nothing moving by physics there is nothing to collide or to solve: the kinematic bodies
  // land on their end poses in WriteBack exactly as the substeps would leave them.
  const bool anyDynamic =
      std::any_of(m_Solver.begin(), m_Solver.end(), [](const SolverBody& s) { return s.dynamic; });
  const int substepsToRun = anyDynamic ? substeps : 0;
  if (anyDynamic) FindPairs(dt);

  // A moving kinematic body's pose within the step matters only to what touches it or is
  // jointed to it; one without either (a Disabled puppet's part) just lands at its end pose.
  m_KinematicRead.assign(n, false);
  for (size_t i = 0; i < n; ++i) {
    m_KinematicRead[i] = m_KinematicMoves[i] && m_Bodies[i]->m_DetectCollisions;
  }
  for (const PreparedJoint& pj : m_Prepared) {
    m_KinematicRead[static_cast<size_t>(pj.a)] = true;
    if (pj.b >= 0) m_KinematicRead[static_cast<size_t>(pj.b)] = true;
  }
  if (substepsToRun > 0) {
    BuildIslands();
    // A body the substeps only read keeps its pose and velocities through them: its
    // start-of-substep copies are the same in every substep.
    for (int i : m_ReadOnlyBodies) {
      SolverBody& s = m_Solver[static_cast<size_t>(i)];
      s.vPrev = s.v;
      s.wPrev = s.w;
      s.xPrev = s.x;
      s.qPrev = s.q;
    }
    if (m_ParallelIslands) {
      auto solve = [&](size_t k) { SolveIsland(m_Islands[m_IslandOrder[k]], substepsToRun, h); };
      m_Pool.Run(m_IslandCount, solve);
    } else {
      for (size_t k = 0; k < m_IslandCount; ++k) SolveIsland(m_Islands[k], substepsToRun, h);
    }
  }

  WriteBack(dt);
  UpdateSleep(dt);

  std::vector<Ref<Joint>> broken;
  for (const PreparedJoint& pj : m_Prepared) {
    if (pj.joint->CheckBreak()) broken.emplace_back(pj.joint);
  }
  m_Prepared.clear();
  m_Pairs.clear();
  m_Entries.clear();
  m_Solver.clear();
  // Listeners run last: they may create or destroy physics objects freely.
  for (const Ref<Joint>& ref : broken) {
    Joint* j = ref.Get();
    if (j == nullptr) continue;
    j->world().Destroy(j);
    const float force = j->currentForce().magnitude();
    const float torque = j->currentTorque().magnitude();
    j->BreakListeners.Raise(force > j->breakForce() ? force : torque);
  }
}

}  // namespace Engine
