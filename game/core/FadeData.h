// The look of the full-screen fade: how long one fade takes, how opaque the faded screen is, and
// its colour (whose own alpha is ignored).
#pragma once

#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct FadeData {
  float Time = 0.3f;
  float Alpha = 1.0f;
  Engine::Color Color = Engine::Color::black();

  template <class V>
  void Visit(V& v) {
    v("Time", Time);
    v("Alpha", Alpha);
    v("Color", Color);
    v.Check(Time >= 0.0f, "Time", "a fade cannot take negative time");
    v.Check(Alpha >= 0.0f && Alpha <= 1.0f, "Alpha", "the faded opacity lies between 0 and 1");
  }
};

}  // namespace ZR::Game::Data
