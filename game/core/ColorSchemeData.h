// One colour scheme of the ground and background: applying it changes the shared materials, so
// every object drawn with them shows the new scheme.
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct ColorSchemeData {
  Engine::Color PlayerGround = Engine::Color::white();
  // Name of the background texture.
  std::string Background;

  // The player's ground material takes PlayerGround, the background material the texture.
  void Apply() const;
  // Editor aid: captures the player's ground material's current colour.
  void Save();

  friend void DescribeRecord(Engine::RecordSchema<ColorSchemeData>& r);
};

}  // namespace ZR::Game::Data
