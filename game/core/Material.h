// A material shared by every renderer that refers to it: changing its colour or main texture
// changes the look of all of them at once (the colour schemes rely on this).
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct Material {
  std::string Name;
  Engine::Color color = Engine::Color::white();
  // Name of the texture asset drawn with the material (empty: none).
  std::string mainTexture;

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("color", color);
    v("mainTexture", mainTexture);
  }
};

}  // namespace ZR::Game::Data
