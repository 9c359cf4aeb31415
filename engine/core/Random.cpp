// xoroshiro128+ style generator seeded through splitmix64; range mapping by rejection so every
// value of a range is equally likely.
#include "engine/core/Random.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace Engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::InitState(uint64_t seed) {
  s_Seed = seed;
  uint64_t x = seed;
  s_State[0] = SplitMix(x);
  s_State[1] = SplitMix(x);
}

uint32_t Random::NextUInt32() {
  GG_ASSERT(MainThread::IsCurrent(),
            "Random is for the main thread only; workers get their inputs");
  // xoroshiro128** (the ** scrambler keeps the low bits good too).
  const uint64_t s0 = s_State[0];
  uint64_t s1 = s_State[1];
  const uint64_t result = Rotl(s0 * 5, 7) * 9;
  s1 ^= s0;
  s_State[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
  s_State[1] = Rotl(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
  constexpr float kScale = 1.0f / 16777215.0f;
  return static_cast<float>(NextUInt32() >> 8) * kScale;
}

float Random::RangeInclusive(float min, float max) {
  const float t = Value();
  return min + (max - min) * t;
}

uint64_t Random::Below64(uint64_t n) {
  // Rejection keeps the draw unbiased; the expected number of rounds is below 2.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % n);
  for (;;) {
    const uint64_t r = NextUInt32();
    if (r < limit) return r % n;
  }
}

int Random::RangeInclusive(int min, int max) {
  if (min > max) {
    const int t = min;
    min = max;
    max = t;
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<int64_t>(min) + NextUInt32());
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below64(span)));
}

int Random::Below(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(Below64(static_cast<uint64_t>(n)));
}

}  // namespace Engine
