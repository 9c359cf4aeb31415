// How a surface is drawn: a shader by name and named properties (colours, floats, textures with
// their scale and offset). "_Color" and "_MainTex" are the main colour and texture. Materials
// are shared through shared_ptr: a change to a shared material shows on every renderer using it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  explicit Material(std::string name = "Material", std::string shader = "Standard");
  // A copy with its own properties (the start of an instance).
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& shader() const { return m_Shader; }
  void SetShader(std::string shader) { m_Shader = std::move(shader); }

  Color color() const { return GetColor(kColor); }
  void SetColor(Color color) { SetColor(kColor, color); }
  std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<const Texture> texture) {
    SetTexture(kMainTex, std::move(texture));
  }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }

  // Unset properties read as: colours clear (0, 0, 0, 0), floats 0, textures null, texture
  // scale (1, 1), texture offset (0, 0).
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color color) { m_Colors[property] = color; }
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }
  std::shared_ptr<const Texture> GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
  Vector2 GetTextureScale(const std::string& property) const;
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureOffset(const std::string& property, Vector2 offset);
  bool HasProperty(const std::string& property) const;

 private:
  struct TextureSlot {
    std::shared_ptr<const Texture> texture;
    Vector2 scale = Vector2::one();
    Vector2 offset = Vector2::zero();
  };

  std::string m_Name;
  std::string m_Shader;
  std::map<std::string, Color> m_Colors;
  std::map<std::string, float> m_Floats;
  std::map<std::string, TextureSlot> m_Textures;
};

}  // namespace Engine
