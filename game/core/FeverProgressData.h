// The colours of the fever bar, outside and during fever.
#pragma once

#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct FeverProgressData {
  Engine::Color NormalColor = Engine::Color::white();
  Engine::Color FeverColor = Engine::Color::red();

  template <class V>
  void Visit(V& v) {
    v("NormalColor", NormalColor);
    v("FeverColor", FeverColor);
  }
};

}  // namespace ZR::Game::Data
