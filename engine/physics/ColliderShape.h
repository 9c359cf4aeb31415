// The geometry of one collider in world space (box, sphere or capsule) and the queries the
// physics world asks of it: signed distance, closest point, bounds, ray intersection, mass
// properties. Colliders produce it from their transform; the solver moves it with its body.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Sphere;
  Vector3 center;
  Quaternion rotation = Quaternion::identity();
  Vector3 halfExtents;           // box
  float radius = 0.0f;           // sphere, capsule
  float halfSegment = 0.0f;      // capsule: half the distance between the cap centres
  Vector3 axis = Vector3::up();  // capsule: the segment direction in the shape's own frame

  // The same shape carried by a body pose: `relative` is this shape expressed in the body frame.
  static ColliderShape Placed(const ColliderShape& relative, Vector3 bodyPosition,
                              Quaternion bodyRotation);
  // This shape expressed in a frame (the inverse of Placed).
  ColliderShape RelativeTo(Vector3 framePosition, Quaternion frameRotation) const;

  // Distance from p to the surface, negative inside; `normal` (optional) receives the outward
  // direction of fastest increase.
  float SignedDistance(Vector3 p, Vector3* normal = nullptr) const;
  // The point of the shape nearest p; a point inside is its own closest point.
  Vector3 ClosestPoint(Vector3 p) const;
  Bounds WorldBounds() const;
  // First intersection of the ray origin + t * direction (direction of unit length) with
  // 0 <= t <= maxDistance. A ray starting inside the shape does not hit it.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
               Vector3& normal) const;

  // Capsule cap centres (for a sphere both are the centre).
  void Segment(Vector3& a, Vector3& b) const;
  Vector3 SegmentDirection() const { return rotation * axis; }
  // Box corners in world space.
  void Corners(Vector3 out[8]) const;

  float Volume() const;
  // Inertia tensor about the shape's centre for the given mass, in the shape's rotation frame.
  Matrix4x4 InertiaAboutCenter(float mass) const;
};

}  // namespace Engine
