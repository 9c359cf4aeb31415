// The one seedable random generator of the game (main thread only). Draws are named by their
// bounds, so every rule says exactly which ends it includes. A seed reproduces every draw on every
// platform: the generator and the mapping to ranges are our own, not the library's distributions.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t Seed() { return s_Seed; }

  // A float in [0, 1], both ends included.
  static float Value();
  // A float in [min, max], both ends included (min > max draws in [max, min]).
  static float RangeInclusive(float min, float max);
  // An integer in [min, max], both ends included.
  static int RangeInclusive(int min, int max);
  // An integer in [0, n); 0 when n <= 0.
  static int Below(int n);

  // The raw 32-bit stream, for tests of the generator itself.
  static uint32_t NextUInt32();

 private:
  static uint64_t Below64(uint64_t n);
  static inline uint64_t s_Seed = 0;
  static inline uint64_t s_State[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};
};

}  // namespace Engine
