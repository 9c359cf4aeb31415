// An axis-aligned 2D rectangle (x, y is the minimum corner): screen areas, UI hit boxes.
// y grows upward, as screen positions do.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Moving one edge keeps the opposite edge in place.
  constexpr void SetXMin(float v) {
    width = xMax() - v;
    x = v;
  }
  constexpr void SetYMin(float v) {
    height = yMax() - v;
    y = v;
  }
  constexpr void SetXMax(float v) { width = v - x; }
  constexpr void SetYMax(float v) { height = v - y; }
  // Moves the rectangle so its centre is at c, keeping its size.
  constexpr void SetCenter(Vector2 c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }
  constexpr void SetPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  constexpr void SetSize(Vector2 s) {
    width = s.x;
    height = s.y;
  }

  // Half-open: the minimum edges belong to the rectangle, the maximum edges do not, so
  // rectangles that tile an area claim every point exactly once. With allowInverse, a negative
  // width or height is read as the same area spanned the other way.
  constexpr bool Contains(Vector2 point, bool allowInverse = false) const {
    const Rect r = allowInverse ? Normalized() : *this;
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
  }
  // True when the interiors share some area (touching edges do not overlap).
  constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
    const Rect a = allowInverse ? Normalized() : *this;
    const Rect b = allowInverse ? other.Normalized() : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
  }
  // The same area with non-negative width and height.
  constexpr Rect Normalized() const {
    return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()),
                      Mathf::Max(xMin(), xMax()), Mathf::Max(yMin(), yMax()));
  }

  // Where point lies in the rectangle as 0..1 per axis (clamped; a zero extent gives 0).
  constexpr Vector2 PointToNormalized(Vector2 point) const {
    return {Mathf::InverseLerp(xMin(), xMax(), point.x),
            Mathf::InverseLerp(yMin(), yMax(), point.y)};
  }
  constexpr Vector2 NormalizedToPoint(Vector2 normalized) const {
    return {Mathf::Lerp(xMin(), xMax(), normalized.x), Mathf::Lerp(yMin(), yMax(), normalized.y)};
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
