// A solid drawn in the scene: one of the primitive shapes, or a mesh of the art by name, scaled
// and placed by the object's Transform.
#pragma once

#include <string>
#include <utility>

#include "engine/render/Renderer.h"

namespace Engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad, Plane };

class MeshRenderer final : public Renderer {
 public:
  PrimitiveType primitive() const { return m_Primitive; }
  void SetPrimitive(PrimitiveType primitive) { m_Primitive = primitive; }
  // A named mesh of the art drawn instead of the primitive when not empty.
  const std::string& meshName() const { return m_MeshName; }
  void SetMeshName(std::string name) { m_MeshName = std::move(name); }

 private:
  PrimitiveType m_Primitive = PrimitiveType::Box;
  std::string m_MeshName;
};

}  // namespace Engine
