// Scrolls the texture over its mesh by moving the mesh's own texture coordinates (flowing water,
// a conveyor): first scaled by UVScale once, then moved by UVPanDirection x AnimationSpeed per
// second. The mesh is copied first, so the other users of the shared mesh stay still.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace ZR::Game::Objects {

class UVPanner final : public Engine::Component {
 public:
  float AnimationSpeed = 1.0f;
  Engine::Vector2 UVPanDirection{1.0f, 0.0f};
  Engine::Vector2 UVScale{1.0f, 1.0f};
  // The node's own when not set.
  Engine::Ref<Engine::MeshFilter> MeshFilter;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::Mesh> m_Mesh;
  std::vector<Engine::Vector2> m_UVs;
};

}  // namespace ZR::Game::Objects
