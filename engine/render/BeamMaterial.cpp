// The beam material's properties.
#include "engine/render/BeamMaterial.h"

#include <utility>

namespace Engine::BeamMaterial {

std::shared_ptr<Material> Create(std::string i_Name, Color i_Color, float i_ScrollSpeed,
                                 float i_NoiseStrength) {
  auto material = std::make_shared<Material>(std::move(i_Name), kShader);
  material->SetColor(i_Color);
  material->SetFloat(kScrollSpeed, i_ScrollSpeed);
  material->SetFloat(kNoiseStrength, i_NoiseStrength);
  // Both scales start at one repeat; the beam sets them from its length.
  material->SetTextureScale(Material::kMainTex, Vector2::one());
  material->SetTextureScale(kNoise, Vector2::one());
  return material;
}

bool IsBeam(const Material* i_Material) {
  return i_Material != nullptr && i_Material->shader() == kShader;
}

}  // namespace Engine::BeamMaterial
