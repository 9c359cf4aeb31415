// Low-poly meshes of the primitive shapes, in the sizes game engines give them: a unit box, a
// sphere of diameter 1, a capsule and a cylinder 2 high and 1 across (along y), a unit quad facing
// -z and a 10 x 10 plane facing +y. Triangles are wound so that the plain cross product
// (b - a) x (c - a) points out of the solid; the faces are flat, so every triangle has its own
// vertices and the renderer shades each one with a single normal.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace Frontend {

struct MeshVertex {
  Engine::Vector3 position{};
  Engine::Vector2 uv{};
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  // The normal of triangle i by the winding rule above (not normalised).
  Engine::Vector3 FaceNormal(size_t triangle) const;

  static PrimitiveMesh Build(Engine::PrimitiveType type);
};

}  // namespace Frontend
