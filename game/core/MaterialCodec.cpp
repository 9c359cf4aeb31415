// The JSON fields of the records in MaterialCodec.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/MaterialCodec.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MaterialFields>& r) {
  r.Field("name", &MaterialFields::name);
  r.Field("shader", &MaterialFields::shader)
      .Check([](const std::string& shader) { return MaterialFields::IsKnownShader(shader); },
             "the shader is \"Standard\" or an unlit one named \"Unlit/<kind>\", such as "
             "\"Unlit/Texture\"");
  r.Field("color", &MaterialFields::color);
  r.Field("mainTexture", &MaterialFields::mainTexture);
}

}  // namespace ZR::Game::Data
