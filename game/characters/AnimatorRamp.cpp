// The per-frame ramp of an animator value.
#include "game/characters/AnimatorRamp.h"

#include <utility>

#include "engine/core/Time.h"

namespace ZR::Game::Animators {

Engine::Routine AnimatorRamp(std::function<float()> i_Read, std::function<void(float)> i_Write,
                             float i_Value, float i_Time) {
  const float start = i_Read();
  float clock = 0.0f;
  while (true) {
    clock += Engine::Time::deltaTime();
    // Tested before the division below, so a duration of zero or less writes the target at once
    // and never divides by zero.
    if (clock >= i_Time) {
      i_Write(i_Value);
      co_return;
    }
    // From 2 to 4 over 0.5 s, a clock of 0.125 writes 2.5.
    i_Write(start + (i_Value - start) * (clock / i_Time));
    co_await Engine::NextFrame();
  }
}

}  // namespace ZR::Game::Animators
