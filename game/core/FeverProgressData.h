// The colours of the fever bar, outside and during fever.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZR::Game::Data {

struct FeverProgressData {
  Engine::Color NormalColor = Engine::Color::white();
  Engine::Color FeverColor = Engine::Color::red();

  friend void DescribeRecord(Engine::RecordSchema<FeverProgressData>& r);
};

}  // namespace ZR::Game::Data
