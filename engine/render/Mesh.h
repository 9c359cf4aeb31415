// A mesh's data: vertex positions, one texture coordinate per vertex and triangles (three vertex
// indices each). A plain value: copying it gives an independent mesh to edit.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : m_Name(std::move(name)) {}

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  const std::vector<Vector3>& vertices() const { return m_Vertices; }
  void SetVertices(std::vector<Vector3> vertices) { m_Vertices = std::move(vertices); }
  // One coordinate per vertex; a list of another length is refused (returns false, keeps the old).
  const std::vector<Vector2>& uv() const { return m_Uv; }
  bool SetUv(std::vector<Vector2> uv) {
    if (uv.size() != m_Vertices.size()) return false;
    m_Uv = std::move(uv);
    return true;
  }
  const std::vector<int>& triangles() const { return m_Triangles; }
  void SetTriangles(std::vector<int> triangles) { m_Triangles = std::move(triangles); }

 private:
  std::string m_Name;
  std::vector<Vector3> m_Vertices;
  std::vector<Vector2> m_Uv;
  std::vector<int> m_Triangles;
};

}  // namespace Engine
