// How each look of the simple skin template is coloured (assets/characters/skins.json): the body,
// the head and an accent per look name. The skin template builder paints a look's parts from it;
// a look of the catalogue without colours would be drawn in the template's default grey.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZR::Game::Characters {

struct SkinLookData {
  std::string Name;
  Engine::Color Body = Engine::Color::gray();
  Engine::Color Head = Engine::Color::white();
  Engine::Color Accent = Engine::Color::black();

  friend void DescribeRecord(Engine::RecordSchema<SkinLookData>& r);
};

struct SkinLooksData {
  static constexpr const char* kAssetPath = "characters/skins.json";

  std::vector<SkinLookData> Looks;

  // The colours of that look, or null.
  const SkinLookData* Find(const std::string& i_Name) const {
    for (const SkinLookData& look : Looks) {
      if (look.Name == i_Name) return &look;
    }
    return nullptr;
  }

  friend void DescribeRecord(Engine::RecordSchema<SkinLooksData>& r);
};

}  // namespace ZR::Game::Characters
