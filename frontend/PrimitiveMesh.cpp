// Primitive mesh generation. Faces are oriented by where they lie (every solid here is convex
// around its origin), so each generator lists corners in any order and the writer fixes the turn.
#include "frontend/PrimitiveMesh.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Frontend {

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int kRoundSegments = 14;  // around the y axis: few enough to read as low-poly
constexpr int kSphereRings = 8;
constexpr int kCapRings = 4;  // per hemisphere of the capsule

class Writer {
 public:
  explicit Writer(PrimitiveMesh& mesh) : m_Mesh(mesh) {}

  // A triangle turned so its normal points along `outward`.
  void Triangle(MeshVertex a, MeshVertex b, MeshVertex c, Vector3 outward) {
    const Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
    if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
    const auto base = static_cast<uint16_t>(m_Mesh.vertices.size());
    m_Mesh.vertices.push_back(a);
    m_Mesh.vertices.push_back(b);
    m_Mesh.vertices.push_back(c);
    m_Mesh.indices.push_back(base);
    m_Mesh.indices.push_back(static_cast<uint16_t>(base + 1));
    m_Mesh.indices.push_back(static_cast<uint16_t>(base + 2));
  }
  // Outward from the solid's centre.
  void Triangle(MeshVertex a, MeshVertex b, MeshVertex c) {
    Triangle(a, b, c, (a.position + b.position + c.position) / 3.0f);
  }
  // A quad a-b-c-d given around its edge; degenerate halves (at a pole) are dropped.
  void Quad(MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d, Vector3 outward) {
    if (Vector3::Cross(b.position - a.position, c.position - a.position).sqrMagnitude() > 1e-12f)
      Triangle(a, b, c, outward);
    if (Vector3::Cross(c.position - a.position, d.position - a.position).sqrMagnitude() > 1e-12f)
      Triangle(a, c, d, outward);
  }
  void Quad(MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
    Quad(a, b, c, d, (a.position + b.position + c.position + d.position) / 4.0f);
  }

 private:
  PrimitiveMesh& m_Mesh;
};

void Box(Writer& w) {
  // Each face: its normal axis and the two axes spanning it.
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = axes[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3];
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 c = axes[axis] * (0.5f * side);
      auto at = [&](float s, float t) {
        return MeshVertex{c + u * (s - 0.5f) + v * (t - 0.5f), {s, t}};
      };
      w.Quad(at(0, 0), at(1, 0), at(1, 1), at(0, 1), axes[axis] * side);
    }
  }
}

// A surface of revolution about y through the profile points (radius, height), bottom to top,
// closed at the ends when the profile does not end on the axis.
void Revolve(Writer& w, const std::vector<Vector2>& profile) {
  const int n = kRoundSegments;
  auto point = [&](size_t k, int s) {
    const float angle = Engine::Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(n);
    const Vector2 p = profile[k];
    const float v = static_cast<float>(k) / static_cast<float>(profile.size() - 1);
    return MeshVertex{{std::cos(angle) * p.x, p.y, std::sin(angle) * p.x},
                      {static_cast<float>(s) / static_cast<float>(n), v}};
  };
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    for (int s = 0; s < n; ++s) {
      const MeshVertex a = point(k, s), b = point(k, s + 1), c = point(k + 1, s + 1),
                       d = point(k + 1, s);
      // Outward: away from the axis at the band's height (the centroid works for convex solids).
      w.Quad(a, b, c, d);
    }
  }
  for (size_t k : {size_t{0}, profile.size() - 1}) {
    if (profile[k].x <= 0.0f) continue;
    const float y = profile[k].y;
    const MeshVertex centre{{0.0f, y, 0.0f}, {0.5f, 0.5f}};
    for (int s = 0; s < n; ++s) {
      MeshVertex a = point(k, s), b = point(k, s + 1);
      a.uv = {a.position.x + 0.5f, a.position.z + 0.5f};
      b.uv = {b.position.x + 0.5f, b.position.z + 0.5f};
      w.Triangle(centre, a, b, {0.0f, y, 0.0f});
    }
  }
}

std::vector<Vector2> SphereProfile(float radius, float centreY, int rings, float fromAngle,
                                   float toAngle) {
  std::vector<Vector2> out;
  for (int i = 0; i <= rings; ++i) {
    const float a =
        fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(rings);
    out.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
  }
  return out;
}

}  // namespace

Vector3 PrimitiveMesh::FaceNormal(size_t triangle) const {
  const Vector3 a = vertices[indices[triangle * 3]].position;
  const Vector3 b = vertices[indices[triangle * 3 + 1]].position;
  const Vector3 c = vertices[indices[triangle * 3 + 2]].position;
  return Vector3::Cross(b - a, c - a);
}

PrimitiveMesh PrimitiveMesh::Build(Engine::PrimitiveType type) {
  PrimitiveMesh mesh;
  Writer w(mesh);
  const float halfPi = Engine::Mathf::PI * 0.5f;
  switch (type) {
    case Engine::PrimitiveType::Box:
      Box(w);
      break;
    case Engine::PrimitiveType::Sphere:
      Revolve(w, SphereProfile(0.5f, 0.0f, kSphereRings, -halfPi, halfPi));
      break;
    case Engine::PrimitiveType::Capsule: {
      std::vector<Vector2> profile = SphereProfile(0.5f, -0.5f, kCapRings, -halfPi, 0.0f);
      const std::vector<Vector2> top = SphereProfile(0.5f, 0.5f, kCapRings, 0.0f, halfPi);
      profile.insert(profile.end(), top.begin(), top.end());
      Revolve(w, profile);
      break;
    }
    case Engine::PrimitiveType::Cylinder:
      Revolve(w, {{0.5f, -1.0f}, {0.5f, 1.0f}});
      break;
    case Engine::PrimitiveType::Quad:
      w.Quad({{-0.5f, -0.5f, 0.0f}, {0, 0}}, {{0.5f, -0.5f, 0.0f}, {1, 0}},
             {{0.5f, 0.5f, 0.0f}, {1, 1}}, {{-0.5f, 0.5f, 0.0f}, {0, 1}}, Vector3::back());
      break;
    case Engine::PrimitiveType::Plane:
      w.Quad({{-5.0f, 0.0f, -5.0f}, {0, 0}}, {{5.0f, 0.0f, -5.0f}, {1, 0}},
             {{5.0f, 0.0f, 5.0f}, {1, 1}}, {{-5.0f, 0.0f, 5.0f}, {0, 1}}, Vector3::up());
      break;
  }
  return mesh;
}

}  // namespace Frontend
