// Image triangles. A radial fill is a fan from its centre through the rectangle's outline: the
// outline is sampled at the sweep's ends, at every corner inside the sweep and at small steps
// between, so the cut edge is straight and the corners stay sharp.
#include "frontend/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Frontend {

namespace {

using Engine::Image;
using Engine::Rect;
using Engine::Vector2;

void Vertex(const ImageShape& s, Vector2 p, Engine::UIMesh& mesh) {
  const float fx = s.rect.width != 0.0f ? (p.x - s.rect.x) / s.rect.width : 0.0f;
  const float fy = s.rect.height != 0.0f ? (p.y - s.rect.y) / s.rect.height : 0.0f;
  mesh.vertices.push_back({p, {s.uv.x + fx * s.uv.width, s.uv.y + fy * s.uv.height}, s.color});
}

void Quad(const ImageShape& s, const Rect& r, Engine::UIMesh& mesh) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  Vertex(s, {r.xMin(), r.yMin()}, mesh);
  Vertex(s, {r.xMax(), r.yMin()}, mesh);
  Vertex(s, {r.xMax(), r.yMax()}, mesh);
  Vertex(s, {r.xMin(), r.yMax()}, mesh);
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Where the ray from inside the rectangle at angle `a` (radians, counter-clockwise from +x)
// leaves it.
Vector2 OnOutline(const Rect& r, Vector2 from, float a) {
  const float dx = std::cos(a);
  const float dy = std::sin(a);
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - from.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.xMin() - from.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - from.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.yMin() - from.y) / dy);
  if (t > 1e29f) t = 0.0f;
  return {from.x + dx * t, from.y + dy * t};
}

void Radial(const ImageShape& s, Engine::UIMesh& mesh) {
  const Rect& r = s.rect;
  const int origin = std::clamp(s.fillOrigin, 0, 3);
  const float pi = Engine::Mathf::PI;
  Vector2 centre = r.center();
  float low = 0.0f;
  float high = 0.0f;
  const float fill = Engine::Mathf::Clamp01(s.fillAmount);
  if (s.fillMethod == Image::FillMethod::Radial360) {
    // Origins: bottom, right, top, left; clockwise sweeps turn toward decreasing angles.
    const float starts[4] = {-0.5f * pi, 0.0f, 0.5f * pi, pi};
    const float a0 = starts[origin];
    const float sweep = fill * 2.0f * pi;
    low = s.fillClockwise ? a0 - sweep : a0;
    high = s.fillClockwise ? a0 : a0 + sweep;
  } else {
    float a0 = 0.0f;
    float span = 0.0f;
    if (s.fillMethod == Image::FillMethod::Radial180) {
      // Origins: bottom, left, top, right edge; the pie turns about that edge's middle.
      const Vector2 centres[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
      const float a0s[4] = {0.0f, -0.5f * pi, pi, 0.5f * pi};
      centre = centres[origin];
      a0 = a0s[origin];
      span = pi;
    } else {
      // Origins: bottom left, top left, top right, bottom right corner.
      const Vector2 centres[4] = {
          {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
      const float a0s[4] = {0.0f, -0.5f * pi, pi, 0.5f * pi};
      centre = centres[origin];
      a0 = a0s[origin];
      span = 0.5f * pi;
    }
    low = s.fillClockwise ? a0 + span * (1.0f - fill) : a0;
    high = s.fillClockwise ? a0 + span : a0 + span * fill;
  }
  if (high - low <= 1e-6f) return;

  std::vector<float> angles{low, high};
  const Vector2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  for (const Vector2& c : corners) {
    const Vector2 d = c - centre;
    if (d.sqrMagnitude() < 1e-12f) continue;
    float a = std::atan2(d.y, d.x);
    // The same direction within the sweep, whichever turn the sweep starts from.
    while (a < low) a += 2.0f * pi;
    while (a > high) a -= 2.0f * pi;
    if (a >= low && a <= high) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  const auto centreIndex = static_cast<uint32_t>(mesh.vertices.size());
  Vertex(s, centre, mesh);
  for (size_t i = 0; i < angles.size(); ++i) {
    Vertex(s, OnOutline(r, centre, angles[i]), mesh);
    if (i == 0) continue;
    const auto current = static_cast<uint32_t>(mesh.vertices.size() - 1);
    mesh.indices.insert(mesh.indices.end(), {centreIndex, current - 1, current});
  }
}

}  // namespace

ImageShape ShapeOf(const Engine::Image& image) {
  ImageShape s;
  s.rect = image.rectTransform().rect();
  s.color = image.drawnColor();
  s.type = image.type();
  s.fillMethod = image.fillMethod();
  s.fillOrigin = image.fillOrigin();
  s.fillAmount = image.fillAmount();
  s.fillClockwise = image.fillClockwise();
  const std::shared_ptr<const Engine::Sprite>& sprite = image.sprite();
  if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
    const float tw = static_cast<float>(sprite->texture->width);
    const float th = static_cast<float>(sprite->texture->height);
    s.uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw,
            sprite->rect.height / th};
  }
  if (image.preserveAspect() && sprite && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f &&
      s.rect.width > 0.0f && s.rect.height > 0.0f) {
    // The largest rectangle of the sprite's proportions that fits, centred on the pivot's axis.
    const float aspect = sprite->rect.width / sprite->rect.height;
    Rect fitted = s.rect;
    if (s.rect.width / s.rect.height > aspect) {
      fitted.width = s.rect.height * aspect;
    } else {
      fitted.height = s.rect.width / aspect;
    }
    const Vector2 pivot = image.rectTransform().pivot();
    fitted.x = s.rect.x + (s.rect.width - fitted.width) * pivot.x;
    fitted.y = s.rect.y + (s.rect.height - fitted.height) * pivot.y;
    s.rect = fitted;
  }
  return s;
}

void AppendImageMesh(const ImageShape& s, Engine::UIMesh& mesh) {
  if (s.type != Image::Type::Filled) {
    Quad(s, s.rect, mesh);
    return;
  }
  const float fill = Engine::Mathf::Clamp01(s.fillAmount);
  if (fill <= 0.0f) return;
  Rect part = s.rect;
  switch (s.fillMethod) {
    case Image::FillMethod::Horizontal:
      part.width = s.rect.width * fill;
      if (s.fillOrigin == 1) part.x = s.rect.xMax() - part.width;
      Quad(s, part, mesh);
      return;
    case Image::FillMethod::Vertical:
      part.height = s.rect.height * fill;
      if (s.fillOrigin == 1) part.y = s.rect.yMax() - part.height;
      Quad(s, part, mesh);
      return;
    default:
      if (fill >= 1.0f) {
        Quad(s, s.rect, mesh);
        return;
      }
      Radial(s, mesh);
      return;
  }
}

}  // namespace Frontend
