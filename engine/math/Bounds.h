// An axis-aligned 3D box stored as centre and half-size: hit volumes, spawn areas, culling.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  // Half the size on each axis.
  Vector3 extents;

  constexpr Bounds() = default;
  // Note the second argument is the full size, not the extents.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
  constexpr void SetMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) {
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
  }

  // Inclusive: points on the faces are inside.
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // The point of the box nearest to p; a point inside is its own closest point.
  constexpr Vector3 ClosestPoint(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
            Mathf::Clamp(p.z, lo.z, hi.z)};
  }
  // Squared distance from p to the box (0 inside).
  constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
  // Inclusive: boxes that share only a face, edge or corner intersect.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }

  // Grows the box just enough to hold p (or the other box).
  constexpr void Encapsulate(Vector3 p) {
    SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
  }
  constexpr void Encapsulate(const Bounds& o) {
    SetMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
  constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
