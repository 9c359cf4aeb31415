// Scalar helpers whose bodies are more than a line: rounding, wrapping, angles, damping.
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// float -> int without undefined behaviour: out-of-range values saturate, NaN becomes 0.
int SaturatingToInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exactly representable; every float below it fits in an int.
  constexpr float kLimit = 2147483648.0f;
  if (f >= kLimit) return std::numeric_limits<int>::max();
  if (f < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

}  // namespace

float Mathf::Round(float f) {
  if (!std::isfinite(f)) return f;
  const float lower = std::floor(f);
  // Exact for every float: both lie in the same binade or f is already whole.
  const float fraction = f - lower;
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) { return SaturatingToInt(Round(f)); }
int Mathf::FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // The clamp keeps rounding (t just below a multiple of length) from yielding length itself.
  const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
  return r >= length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap, accurate approximation of exp(-x) for the spring's decay.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot: arriving past the target snaps onto it and stops.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

}  // namespace Engine
