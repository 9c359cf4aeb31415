// Polyline triangulation: a quad per segment, a join wedge on the outer side of every corner,
// caps at the ends. Joins cover the outer gap only; the inner side is covered by the overlapping
// quads, which is what a trail drawn in one colour needs.
#include "engine/ui/UILineRenderer.h"

#include <cmath>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr float kMinSegment = 1e-4f;  // shorter segments have no usable direction

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

class MeshBuilder {
 public:
  MeshBuilder(UIMesh& mesh, Color color, Rect uv, float halfWidth)
      : m_Mesh(mesh), m_Color(color), m_Uv(uv), m_Half(halfWidth) {}

  // u: 0..1 along the whole line; side: -1 right edge, 0 centre, +1 left edge.
  uint32_t Vertex(Vector2 p, float u, float side) {
    UIVertex v;
    v.position = p;
    v.uv = {m_Uv.x + m_Uv.width * u, m_Uv.y + m_Uv.height * (0.5f + 0.5f * side)};
    v.color = m_Color;
    m_Mesh.vertices.push_back(v);
    return static_cast<uint32_t>(m_Mesh.vertices.size() - 1);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector2 pa = m_Mesh.vertices[a].position;
    if (Cross(m_Mesh.vertices[b].position - pa, m_Mesh.vertices[c].position - pa) < 0.0f) {
      std::swap(b, c);  // always counter-clockwise
    }
    m_Mesh.indices.insert(m_Mesh.indices.end(), {a, b, c});
  }

  void Segment(Vector2 a, Vector2 b, float ua, float ub) {
    const Vector2 n = Vector2::Perpendicular((b - a).normalized()) * m_Half;
    const uint32_t i0 = Vertex(a - n, ua, -1), i1 = Vertex(a + n, ua, 1);
    const uint32_t i2 = Vertex(b + n, ub, 1), i3 = Vertex(b - n, ub, -1);
    Triangle(i0, i1, i2);
    Triangle(i0, i2, i3);
  }

  // A fan around centre from direction `from` turning by `angle` radians (signed).
  void Fan(Vector2 centre, Vector2 from, float angle, int steps, float u, float side) {
    const uint32_t c = Vertex(centre, u, 0);
    uint32_t previous = Vertex(centre + from * m_Half, u, side);
    for (int k = 1; k <= steps; ++k) {
      const float t = angle * static_cast<float>(k) / static_cast<float>(steps);
      const float cs = std::cos(t), sn = std::sin(t);
      const Vector2 d{from.x * cs - from.y * sn, from.x * sn + from.y * cs};
      const uint32_t next = Vertex(centre + d * m_Half, u, side);
      Triangle(c, previous, next);
      previous = next;
    }
  }

 private:
  UIMesh& m_Mesh;
  Color m_Color;
  Rect m_Uv;
  float m_Half;
};

}  // namespace

void UILineRenderer::SetPoints(std::vector<Vector2> points) {
  m_Points = std::move(points);
  SetVerticesDirty();
}

void UILineRenderer::SetRelativeSize(bool relative) {
  m_RelativeSize = relative;
  SetVerticesDirty();
}

void UILineRenderer::SetLineList(bool list) {
  m_LineList = list;
  SetVerticesDirty();
}

void UILineRenderer::SetLineThickness(float thickness) {
  m_Thickness = thickness > 0.0f ? thickness : 0.0f;
  SetVerticesDirty();
}

void UILineRenderer::SetLineJoins(JoinType joins) {
  m_Joins = joins;
  SetVerticesDirty();
}

void UILineRenderer::SetLineCaps(CapType caps) {
  m_Caps = caps;
  SetVerticesDirty();
}

void UILineRenderer::SetRoundSegments(int segments) {
  m_RoundSegments = Mathf::Clamp(segments, 1, 64);
  SetVerticesDirty();
}

void UILineRenderer::SetMiterLimit(float limit) {
  m_MiterLimit = limit >= 1.0f ? limit : 1.0f;
  SetVerticesDirty();
}

void UILineRenderer::SetTexture(std::shared_ptr<const Texture> texture) {
  m_Texture = std::move(texture);
  SetMaterialDirty();
}

void UILineRenderer::SetUvRect(Rect uv) {
  m_UvRect = uv;
  SetVerticesDirty();
}

UIMesh UILineRenderer::BuildMesh() const {
  UIMesh mesh;
  const float half = m_Thickness * 0.5f;
  if (m_Points.size() < 2 || half <= 0.0f) return mesh;

  std::vector<Vector2> pts = m_Points;
  if (m_RelativeSize) {
    const Rect r = rectTransform().rect();
    for (Vector2& p : pts) p = {r.x + p.x * r.width, r.y + p.y * r.height};
  }

  // The runs of points drawn as one polyline each: the whole line, or every pair of a list.
  std::vector<std::vector<Vector2>> runs;
  if (m_LineList) {
    for (size_t i = 0; i + 1 < pts.size(); i += 2) runs.push_back({pts[i], pts[i + 1]});
  } else {
    runs.push_back(std::move(pts));
  }

  MeshBuilder out(mesh, color(), m_UvRect, half);
  const float roundStep = Mathf::PI / static_cast<float>(m_RoundSegments);
  for (std::vector<Vector2>& run : runs) {
    // Drop repeated points: a zero-length segment has no direction to draw or join.
    std::vector<Vector2> line;
    for (const Vector2& p : run) {
      if (line.empty() || Vector2::Distance(line.back(), p) > kMinSegment) line.push_back(p);
    }
    if (line.size() < 2) continue;

    std::vector<float> u(line.size(), 0.0f);  // texture position along the run
    float total = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) {
      total += Vector2::Distance(line[i - 1], line[i]);
      u[i] = total;
    }
    for (float& x : u) x /= total;

    for (size_t i = 0; i + 1 < line.size(); ++i) out.Segment(line[i], line[i + 1], u[i], u[i + 1]);

    for (size_t i = 1; i + 1 < line.size(); ++i) {
      const Vector2 dA = (line[i] - line[i - 1]).normalized();
      const Vector2 dB = (line[i + 1] - line[i]).normalized();
      const float turn = std::atan2(Cross(dA, dB), Vector2::Dot(dA, dB));  // signed, radians
      if (std::fabs(turn) < 1e-4f) continue;  // straight on: the quads already meet
      // The gap opens on the side away from the turn.
      const float side = turn > 0.0f ? -1.0f : 1.0f;
      const Vector2 outA = Vector2::Perpendicular(dA) * side;
      const Vector2 outB = Vector2::Perpendicular(dB) * side;
      const Vector2 corner = line[i];
      JoinType join = m_Joins;
      const float cosHalf = std::cos(std::fabs(turn) * 0.5f);
      if (join == JoinType::Miter && (cosHalf < 1e-4f || 1.0f / cosHalf > m_MiterLimit)) {
        join = JoinType::Bevel;  // too sharp: the tip would run far beyond the line
      }
      if (join == JoinType::Round) {
        const int steps = Mathf::Max(1, Mathf::CeilToInt(std::fabs(turn) / roundStep));
        out.Fan(corner, outA, turn, steps, u[i], side);
      } else {
        const uint32_t c = out.Vertex(corner, u[i], 0);
        const uint32_t a = out.Vertex(corner + outA * half, u[i], side);
        const uint32_t b = out.Vertex(corner + outB * half, u[i], side);
        if (join == JoinType::Miter) {
          const Vector2 tipDir = (outA + outB).normalized();
          const uint32_t tip = out.Vertex(corner + tipDir * (half / cosHalf), u[i], side);
          out.Triangle(c, a, tip);
          out.Triangle(c, tip, b);
        } else {
          out.Triangle(c, a, b);
        }
      }
    }

    if (m_Caps == CapType::None) continue;
    const Vector2 startDir = (line[1] - line[0]).normalized();
    const Vector2 endDir = (line.back() - line[line.size() - 2]).normalized();
    if (m_Caps == CapType::Square) {
      out.Segment(line[0] - startDir * half, line[0], 0.0f, 0.0f);
      out.Segment(line.back(), line.back() + endDir * half, 1.0f, 1.0f);
    } else {
      // Half turns from the right edge round the back of the start, and round the front of the end.
      out.Fan(line[0], -Vector2::Perpendicular(startDir), -Mathf::PI, m_RoundSegments, 0.0f, 0);
      out.Fan(line.back(), -Vector2::Perpendicular(endDir), Mathf::PI, m_RoundSegments, 1.0f, 0);
    }
  }
  return mesh;
}

}  // namespace Engine
