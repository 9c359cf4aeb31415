// The texture scroll by material offset.
#include "game/utilities/UVPannerPerformance.h"

#include "engine/core/Time.h"

namespace ZR::Game::Objects {

void UVPannerPerformance::Update() {
  if (!Material) return;
  Material->SetTextureOffset(TextureName, m_TextureOffset);
  m_TextureOffset += AnimationDir * (AnimationSpeed * Engine::Time::deltaTime());
}

}  // namespace ZR::Game::Objects
