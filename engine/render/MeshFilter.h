// Holds the mesh of its object. sharedMesh is the mesh as given (shared with every other user);
// mesh() gives this filter a private copy the first time it is asked, so edits through it (a
// texture scroll) touch this object only.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Own = false;
  }
  // This filter's own copy, made on first use (of an empty mesh when there is none).
  std::shared_ptr<Mesh> mesh() {
    if (!m_Own) {
      m_Mesh = m_Mesh ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
      m_Own = true;
    }
    return m_Mesh;
  }
  // Uses the mesh as this filter's own: no copy is made of it later.
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Own = true;
  }

 private:
  std::shared_ptr<Mesh> m_Mesh;
  bool m_Own = false;
};

}  // namespace Engine
