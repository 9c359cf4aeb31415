// The look of the full-screen fade: how long one fade takes, how opaque the faded screen is, and
// its colour (whose own alpha is ignored).
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct FadeData {
  float Time = 0.3f;
  float Alpha = 1.0f;
  Engine::Color Color = Engine::Color::black();

  friend void DescribeRecord(Engine::RecordSchema<FadeData>& r);
};

}  // namespace ZR::Game::Data
