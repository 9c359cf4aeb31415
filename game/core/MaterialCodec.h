// Shared materials in configuration files: {"name": …, "shader": …, "color": "#RRGGBBAA",
// "mainTexture": …}. Reading makes a new material that every renderer given the same pointer then
// shares.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/RecordSchema.h"
#include "engine/assets/ValueCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace ZR::Game::Data {

// The configurable part of a shared material.
struct MaterialFields {
  std::string name = "Material";
  // "Standard" is lit by the scene's light; an "Unlit/..." shader (a sky, a backdrop) shows its
  // colour and texture as they are.
  std::string shader = "Standard";
  Engine::Color color = Engine::Color::white();
  // Name of the texture drawn with the material (empty: none).
  std::string mainTexture;

  friend void DescribeRecord(Engine::RecordSchema<MaterialFields>& r);

  static bool IsKnownShader(const std::string& shader) {
    constexpr std::string_view kUnlit = "Unlit/";
    return shader == "Standard" ||
           (shader.size() > kUnlit.size() && shader.compare(0, kUnlit.size(), kUnlit) == 0);
  }

  static std::shared_ptr<Engine::Material> Make(const MaterialFields& fields) {
    auto material = std::make_shared<Engine::Material>(fields.name, fields.shader);
    material->SetColor(fields.color);
    if (!fields.mainTexture.empty()) {
      material->SetMainTexture(std::make_shared<Engine::Texture>(fields.mainTexture, 0, 0));
    }
    return material;
  }
  static MaterialFields Of(const Engine::Material& material) {
    MaterialFields fields;
    fields.name = material.name();
    fields.shader = material.shader();
    fields.color = material.color();
    if (auto texture = material.mainTexture()) fields.mainTexture = texture->name;
    return fields;
  }
};

}  // namespace ZR::Game::Data

template <>
struct Engine::ValueCodec<std::shared_ptr<Engine::Material>> {
  using Fields = ZR::Game::Data::MaterialFields;

  static void Read(const Json& json, std::shared_ptr<Engine::Material>& value,
                   ReadContext& context) {
    Fields fields = value ? Fields::Of(*value) : Fields{};
    ValueCodec<Fields>::Read(json, fields, context);
    value = Fields::Make(fields);
  }
  static void Validate(const std::shared_ptr<Engine::Material>&, ReadContext&) {}
  static Json Write(const std::shared_ptr<Engine::Material>& value) {
    return ValueCodec<Fields>::Write(value ? Fields::Of(*value) : Fields{});
  }
};
