// Material properties.
#include "engine/render/Material.h"

namespace Engine {

// Keeps a material's properties in three separate maps by type, so one name can hold a colour, a
// float and a texture slot at once. Getters use find and never add an entry, while setters create
// what is absent. The constructor stores a white main colour because an unset colour would read as
// clear.
Material::Material(std::string name, std::string shader)
    : m_Name(std::move(name)), m_Shader(std::move(shader)) {
  m_Colors[kColor] = Color::white();
}

Color Material::GetColor(const std::string& property) const {
  const auto it = m_Colors.find(property);
  return it != m_Colors.end() ? it->second : Color::clear();
}

float Material::GetFloat(const std::string& property) const {
  const auto it = m_Floats.find(property);
  return it != m_Floats.end() ? it->second : 0.0f;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
  const auto it = m_Textures.find(property);
  return it != m_Textures.end() ? it->second.texture : nullptr;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
  // A new slot starts with scale (1, 1) and offset (0, 0); an existing one keeps its own when the
  // texture is replaced.
  m_Textures[property].texture = std::move(texture);
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  const auto it = m_Textures.find(property);
  return it != m_Textures.end() ? it->second.scale : Vector2::one();
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  // Setting a scale first creates a slot with a null texture, and HasProperty reports it from then
  // on.
  m_Textures[property].scale = scale;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  const auto it = m_Textures.find(property);
  return it != m_Textures.end() ? it->second.offset : Vector2::zero();
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  m_Textures[property].offset = offset;
}

bool Material::HasProperty(const std::string& property) const {
  return m_Colors.contains(property) || m_Floats.contains(property) ||
         m_Textures.contains(property);
}

}  // namespace Engine
