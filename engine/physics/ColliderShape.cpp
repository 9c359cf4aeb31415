// Box, sphere and capsule geometry: signed distances, closest points, bounds, rays and inertia.
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Answers geometric queries on boxes, spheres and capsules by reducing each to something simpler.
// A box is queried in its own frame, where its faces are axis-aligned, and the result is carried
// back to world space. A sphere or capsule is a segment thickened by radius, so distance and
// closest point both go through Segment and ClosestOnSegment, with a sphere's segment collapsed to
// one point. Placed and RelativeTo convert a shape between body and world poses and leave its
// dimensions untouched.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 < 1e-12f) return a;
  const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
  return a + ab * t;
}

// Zero counts as positive, so a box normal has a direction even for a point on the centre plane.
float Sign(float f) { return f < 0.0f ? -1.0f : 1.0f; }

// Ray against a sphere from outside it; false when the origin is inside or the ray misses.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t,
               Vector3& normal) {
  const Vector3 oc = origin - center;
  // With a unit direction the ray equation is t*t + 2*b*t + c = 0, which is why no leading
  // coefficient appears below. From 5 units away, aimed straight at a sphere of radius 1, b = -5
  // and c = 24, so disc = 1 and t = 4.
  const float b = Vector3::Dot(oc, direction);
  const float c = Vector3::Dot(oc, oc) - radius * radius;
  if (c <= 0.0f) return false;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  if (t < 0.0f) return false;
  normal = radius > 0.0f ? (origin + direction * t - center) / radius : -direction;
  return true;
}

Matrix4x4 Diagonal(Vector3 d) {
  Matrix4x4 m = Matrix4x4::identity();
  m(0, 0) = d.x;
  m(1, 1) = d.y;
  m(2, 2) = d.z;
  return m;
}

}  // namespace

ColliderShape ColliderShape::Placed(const ColliderShape& relative, Vector3 bodyPosition,
                                    Quaternion bodyRotation) {
  ColliderShape s = relative;
  s.center = bodyPosition + bodyRotation * relative.center;
  s.rotation = (bodyRotation * relative.rotation).normalized();
  return s;
}

ColliderShape ColliderShape::RelativeTo(Vector3 framePosition, Quaternion frameRotation) const {
  ColliderShape s = *this;
  const Quaternion inverse = Quaternion::Inverse(frameRotation);
  s.center = inverse * (center - framePosition);
  s.rotation = (inverse * rotation).normalized();
  return s;
}

void ColliderShape::Segment(Vector3& a, Vector3& b) const {
  if (kind != Kind::Capsule) {
    a = b = center;
    return;
  }
  const Vector3 offset = SegmentDirection() * halfSegment;
  a = center - offset;
  b = center + offset;
}

void ColliderShape::Corners(Vector3 out[8]) const {
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                        (i & 2) ? halfExtents.y : -halfExtents.y,
                        (i & 4) ? halfExtents.z : -halfExtents.z};
    out[i] = center + rotation * local;
  }
}

float ColliderShape::SignedDistance(Vector3 p, Vector3* normal) const {
  switch (kind) {
    case Kind::Box: {
      const Vector3 local = Quaternion::Inverse(rotation) * (p - center);
      // Each component is the signed gap to a pair of faces. With half extents of 1, the local
      // point (2, 0.5, 0) gives q = (1, -0.5, -1), so only x contributes and the distance is 1.
      const Vector3 q{std::fabs(local.x) - halfExtents.x, std::fabs(local.y) - halfExtents.y,
                      std::fabs(local.z) - halfExtents.z};
      const Vector3 outside = Vector3::Max(q, Vector3::zero());
      const float outsideLength = outside.magnitude();
      if (outsideLength > 0.0f) {
        if (normal) {
          const Vector3 n{Sign(local.x) * outside.x, Sign(local.y) * outside.y,
                          Sign(local.z) * outside.z};
          *normal = rotation * (n / outsideLength);
        }
        return outsideLength;
      }
      // Inside: the nearest face decides; ties go to the first axis so results are stable.
      int axisIndex = 0;
      // No component of q is positive here, so the largest belongs to the nearest face: q = (-0.2,
      // -0.9, -1) gives -0.2 on x.
      float best = q.x;
      if (q.y > best) {
        best = q.y;
        axisIndex = 1;
      }
      if (q.z > best) {
        best = q.z;
        axisIndex = 2;
      }
      if (normal) {
        Vector3 n;
        if (axisIndex == 0) n = {Sign(local.x), 0, 0};
        if (axisIndex == 1) n = {0, Sign(local.y), 0};
        if (axisIndex == 2) n = {0, 0, Sign(local.z)};
        *normal = rotation * n;
      }
      return best;
    }
    case Kind::Sphere:
    case Kind::Capsule: {
      Vector3 a, b;
      Segment(a, b);
      const Vector3 s = ClosestOnSegment(a, b, p);
      const Vector3 diff = p - s;
      const float length = diff.magnitude();
      // A point on the segment itself has no outward direction, so up stands in and a division by
      // a near-zero length is avoided.
      if (normal) *normal = length > 1e-9f ? diff / length : Vector3::up();
      return length - radius;
    }
  }
  return 0.0f;
}

Vector3 ColliderShape::ClosestPoint(Vector3 p) const {
  if (kind == Kind::Box) {
    const Vector3 local = Quaternion::Inverse(rotation) * (p - center);
    const Vector3 clamped{Mathf::Clamp(local.x, -halfExtents.x, halfExtents.x),
                          Mathf::Clamp(local.y, -halfExtents.y, halfExtents.y),
                          Mathf::Clamp(local.z, -halfExtents.z, halfExtents.z)};
    if (clamped == local) return p;
    return center + rotation * clamped;
  }
  Vector3 a, b;
  Segment(a, b);
  const Vector3 s = ClosestOnSegment(a, b, p);
  const Vector3 diff = p - s;
  const float length = diff.magnitude();
  if (length <= radius) return p;
  return s + diff * (radius / length);
}

Bounds ColliderShape::WorldBounds() const {
  if (kind == Kind::Box) {
    const Vector3 c0 = rotation * Vector3::right();
    const Vector3 c1 = rotation * Vector3::up();
    const Vector3 c2 = rotation * Vector3::forward();
    // Each world extent sums the absolute projections of the three half edges onto that axis. A
    // box with half extents of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 on x and
    // y, and still 1 on z.
    const Vector3 e{std::fabs(c0.x) * halfExtents.x + std::fabs(c1.x) * halfExtents.y +
                        std::fabs(c2.x) * halfExtents.z,
                    std::fabs(c0.y) * halfExtents.x + std::fabs(c1.y) * halfExtents.y +
                        std::fabs(c2.y) * halfExtents.z,
                    std::fabs(c0.z) * halfExtents.x + std::fabs(c1.z) * halfExtents.y +
                        std::fabs(c2.z) * halfExtents.z};
    Bounds bounds;
    bounds.center = center;
    bounds.extents = e;
    return bounds;
  }
  Vector3 a, b;
  Segment(a, b);
  const Vector3 r{radius, radius, radius};
  return Bounds::FromMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
}

bool ColliderShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                            Vector3& normal) const {
  float t = 0.0f;
  Vector3 n;
  bool hit = false;
  switch (kind) {
    case Kind::Box: {
      const Quaternion inverse = Quaternion::Inverse(rotation);
      const Vector3 o = inverse * (origin - center);
      const Vector3 d = inverse * direction;
      const float os[3] = {o.x, o.y, o.z};
      const float ds[3] = {d.x, d.y, d.z};
      const float es[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
      float tMin = -std::numeric_limits<float>::infinity();
      float tMax = std::numeric_limits<float>::infinity();
      int hitAxis = -1;
      float hitSign = 1.0f;
      for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // the slab, otherwise the slab sets no bound.
        if (std::fabs(ds[i]) < 1e-12f) {
          if (std::fabs(os[i]) > es[i]) return false;
          continue;
        }
        float t1 = (-es[i] - os[i]) / ds[i];
        float t2 = (es[i] - os[i]) / ds[i];
        float sign = -1.0f;  // entering through the negative face
        if (t1 > t2) {
          std::swap(t1, t2);
          sign = 1.0f;
        }
        // The hit is the latest of the per-axis entries, and the ray misses once that passes the
        // earliest exit. From (-3, 0, 0) along +x with half extents of 1, x gives 2 and 4, so the
        // hit is at 2 with normal -x.
        if (t1 > tMin) {
          tMin = t1;
          hitAxis = i;
          hitSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
      }
      if (hitAxis < 0 || tMin < 0.0f) return false;  // inside, or the box lies behind
      t = tMin;
      Vector3 local;
      if (hitAxis == 0) local = {hitSign, 0, 0};
      if (hitAxis == 1) local = {0, hitSign, 0};
      if (hitAxis == 2) local = {0, 0, hitSign};
      n = rotation * local;
      hit = true;
      break;
    }
    case Kind::Sphere:
      hit = RaySphere(origin, direction, center, radius, t, n);
      break;
    case Kind::Capsule: {
      // This must come first: an origin within the cylindrical middle can lie outside both cap
      // spheres, and the cap test would then report a hit from inside.
      if (SignedDistance(origin) <= 0.0f) return false;
      Vector3 a, b;
      Segment(a, b);
      float best = std::numeric_limits<float>::infinity();
      const Vector3 u = SegmentDirection();
      const float length = 2.0f * halfSegment;
      const Vector3 m = origin - a;
      const float md = Vector3::Dot(m, u);
      const float nd = Vector3::Dot(direction, u);
      // Removing the parts along the axis leaves a circle test in the plane across it. For a ray
      // parallel to the axis qa falls to zero and only the caps can be hit.
      const Vector3 dPerp = direction - u * nd;
      const Vector3 mPerp = m - u * md;
      const float qa = Vector3::Dot(dPerp, dPerp);
      const float qb = Vector3::Dot(mPerp, dPerp);
      const float qc = Vector3::Dot(mPerp, mPerp) - radius * radius;
      if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
          const float tc = (-qb - std::sqrt(disc)) / qa;
          const float s = md + tc * nd;
          // The quadratic describes an endless cylinder, so a hit counts only where s lies between
          // the cap centres.
          if (tc >= 0.0f && s >= 0.0f && s <= length) {
            best = tc;
            n = (origin + direction * tc - (a + u * s)) / radius;
          }
        }
      }
      for (const Vector3& cap : {a, b}) {
        float tc = 0.0f;
        Vector3 nc;
        if (RaySphere(origin, direction, cap, radius, tc, nc) && tc < best) {
          best = tc;
          n = nc;
        }
      }
      if (best == std::numeric_limits<float>::infinity()) return false;
      t = best;
      hit = true;
      break;
    }
  }
  // distance and normal are written only on a hit; the caller's values survive a miss.
  if (!hit || t > maxDistance) return false;
  distance = t;
  normal = n;
  return true;
}

float ColliderShape::Volume() const {
  switch (kind) {
    case Kind::Box:
      return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere:
      return 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
    case Kind::Capsule:
      return Mathf::PI * radius * radius * (2.0f * halfSegment) +
             4.0f / 3.0f * Mathf::PI * radius * radius * radius;
  }
  return 0.0f;
}

Matrix4x4 ColliderShape::InertiaAboutCenter(float mass) const {
  switch (kind) {
    case Kind::Box: {
      const Vector3 e = halfExtents;
      // With half extents the usual mass / 12 becomes mass / 3: mass 3 and half extents (1, 2, 3)
      // give (13, 10, 5).
      return Diagonal(Vector3{e.y * e.y + e.z * e.z, e.x * e.x + e.z * e.z, e.x * e.x + e.y * e.y} *
                      (mass / 3.0f));
    }
    case Kind::Sphere:
      return Diagonal(Vector3::one() * (0.4f * mass * radius * radius));
    case Kind::Capsule: {
      const float length = 2.0f * halfSegment;
      const float r2 = radius * radius;
      const float cylinderVolume = Mathf::PI * r2 * length;
      const float capsVolume = 4.0f / 3.0f * Mathf::PI * r2 * radius;
      const float total = cylinderVolume + capsVolume;
      // Mass is shared by volume, as for uniform density; with zero volume it all goes to the
      // caps.
      const float cylinderMass = total > 0.0f ? mass * cylinderVolume / total : 0.0f;
      const float capsMass = mass - cylinderMass;
      const float alongAxis = cylinderMass * r2 * 0.5f + capsMass * 0.4f * r2;
      // A half sphere's centroid sits 3/8 of the radius beyond its flat face; moving both caps out
      // by half the length adds the length terms to the plain sphere's 0.4 * r2.
      const float across =
          cylinderMass * (length * length / 12.0f + r2 * 0.25f) +
          capsMass * (0.4f * r2 + length * length * 0.25f + 0.375f * length * radius);
      // For a unit axis the squares sum to 1 and weight the two moments: the default up axis gives
      // (across, alongAxis, across).
      const Vector3 a2{axis.x * axis.x, axis.y * axis.y, axis.z * axis.z};
      return Diagonal(Vector3::Scale(a2, Vector3::one() * alongAxis) +
                      Vector3::Scale(Vector3::one() - a2, Vector3::one() * across));
    }
  }
  return Matrix4x4::identity();
}

}  // namespace Engine
