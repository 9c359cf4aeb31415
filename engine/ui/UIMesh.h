// Triangles a canvas graphic hands to the front end: positions in the graphic's local space,
// texture coordinates and a colour per vertex, three indices per triangle, counter-clockwise.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct UIVertex {
  Vector2 position{};
  Vector2 uv{};
  Color color = Color::white();
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

}  // namespace Engine
