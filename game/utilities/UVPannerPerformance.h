// Scrolls a material's texture by its offset (the cheap way: no mesh is touched, and every user
// of the material scrolls together): each frame the offset is written, then moved on by
// AnimationDir x AnimationSpeed per second.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

namespace ZR::Game::Objects {

class UVPannerPerformance final : public Engine::Component {
 public:
  std::shared_ptr<Engine::Material> Material;
  std::string TextureName = Engine::Material::kMainTex;
  float AnimationSpeed = 1.0f;
  Engine::Vector2 AnimationDir{1.0f, 0.0f};

  Engine::Vector2 TextureOffset() const { return m_TextureOffset; }

 protected:
  void Update() override;

 private:
  Engine::Vector2 m_TextureOffset{};
};

}  // namespace ZR::Game::Objects
