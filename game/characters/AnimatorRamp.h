// The change routine shared by the layer-weight and float-parameter setters: it reads the start
// value, then every frame advances its clock by the frame time (its first step, which runs at
// once, already counts one frame) and writes the straight line from the start value to the
// target; when the clock reaches the duration it writes the target exactly and ends.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace ZR::Game::Animators {

Engine::Routine AnimatorRamp(std::function<float()> i_Read, std::function<void(float)> i_Write,
                             float i_Value, float i_Time);

}  // namespace ZR::Game::Animators
