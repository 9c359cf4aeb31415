// The easing curves, in single precision: they run for every tween on every frame.
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Tweening {
namespace {

// Turns a tween's linear progress t into eased progress. Evaluate sends the four flash curves to
// Flash, answers both ends of the other curves itself and leaves the open range between them to
// Penner, which picks a formula by curve. The two tuning numbers change meaning with the family:
// overshoot for the Back curves, amplitude and period for the elastic ones, flash count and fade
// for the flash ones. Name and FromName share one table indexed by the enum's value.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas with the same steepness k, which is 2.75 squared, so the first reaches 1 exactly
// at t = 1 / 2.75. Each later one is centred on its own low point and lifted to meet 1 at its
// edges: the second is 0.5 / 2.75 wide on either side, which adds 0.25 to its floor of 0.75.
// Changing one constant alone opens a jump between arcs.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// Penner's amplitude rule: below 1 the amplitude is 1 and the phase a quarter period.
float ElasticPhase(float& amplitude, float period) {
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  // Solves amplitude * sin(phase * 2 pi / period) = 1, which makes the elastic curves meet 0 or 1
  // at their undamped end. Amplitude 2 with period 0.3 gives asin(0.5) = pi / 6 and a phase of
  // 0.025. The amplitude is passed by reference because callers must use the raised value too.
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
  if (p == 0.0f) p = 0.3f;
  const float s = ElasticPhase(a, p);
  t -= 1.0f;
  return -(a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (p == 0.0f) p = 0.3f;
  const float s = ElasticPhase(a, p);
  return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (p == 0.0f) p = 0.45f;
  const float s = ElasticPhase(a, p);
  t *= 2.0f;
  if (t < 1.0f) {
    t -= 1.0f;
    return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
  }
  // Both halves give 0.5 at the middle, where the sine term is -1, so the curve has no step there.
  t -= 1.0f;
  return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

float InOutQuad(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  const float u = 1.0f - t;
  return 1.0f - 2.0f * u * u;
}

// Splits w into n straight ramps that alternately rise and fall, then blends that wave with plain
// w. With count 4 and w = 0.3, scaled is 1.2, so the second ramp is falling and wave is 0.8;
// period 0 returns that, while period 1 has an envelope of 0.7 and returns 0.65. A positive period
// fades the wave out towards the end, a negative one fades it in from the start.
float FlashWave(float w, float count, float period) {
  const float n = std::max(1.0f, std::round(std::fabs(count)));
  const float d = std::clamp(period, -1.0f, 1.0f);
  const float scaled = w * n;
  // At w = 1 the floor would name a ramp past the last one; the cap keeps the last ramp and lets f
  // reach 1.
  const float index = std::min(std::floor(scaled), n - 1.0f);
  const float f = scaled - index;
  const bool rising = std::fmod(index, 2.0f) == 0.0f;
  const float wave = rising ? f : 1.0f - f;
  float envelope = 1.0f;
  if (d > 0.0f) envelope = std::pow(1.0f - w, d);
  if (d < 0.0f) envelope = std::pow(w, -d);
  return w + (wave - w) * envelope;
}

float Flash(Ease ease, float t, float count, float period) {
  // Evaluate passes t on unchecked for these curves, and a w outside 0 to 1 would give std::pow a
  // negative base.
  t = std::clamp(t, 0.0f, 1.0f);
  float w = t;
  if (ease == Ease::InFlash) w = t * t;
  if (ease == Ease::OutFlash) w = 1.0f - (1.0f - t) * (1.0f - t);
  if (ease == Ease::InOutFlash) w = InOutQuad(t);
  return FlashWave(w, count, period);
}

// The Penner curves on 0 < t < 1.
float Penner(Ease ease, float t, float s, float p) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 1.0f - 0.5f * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
      return std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::exp2(10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - std::exp2(-10.0f * (2.0f * t - 1.0f)));
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      const float u = 2.0f * t;
      if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
      const float v = u - 2.0f;
      return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
    }
    case Ease::InElastic:
      return InElastic(t, s, p);
    case Ease::OutElastic:
      return OutElastic(t, s, p);
    case Ease::InOutElastic:
      return InOutElastic(t, s, p);
    // The curve dips below 0 before it rises: with s = 2 and t = 0.5 it gives 0.25 * (1.5 - 2) =
    // -0.125. OutBack mirrors this and passes 1 by the same amount.
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
      u -= 2.0f;
      return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InBounce:
      // The ease-in is the ease-out run backwards and turned upside down, so only OutBounce holds
      // the arcs.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
      return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    // Evaluate has already taken the flash curves away, so of these only Custom arrives here, and
    // it comes out linear.
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
    case Ease::Custom:
      break;
  }
  return t;
}

// The order must match the enum's, since the position is the enum value. The size follows from
// Custom being last: a surplus name fails to compile, but a missing one only leaves an empty entry
// at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Custom) + 1> kNames = {
    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",     "OutQuad",
    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",    "OutQuart",
    "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",     "OutExpo",
    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",  "OutElastic",
    "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",   "OutBounce",
    "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash", "Custom"};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  // This range test relies on the four flash values standing next to each other in the enum. They
  // skip the end checks below because a flash may finish at 0, as it does with count 2 and period
  // 0.
  if (ease >= Ease::Flash && ease <= Ease::InOutFlash) {
    return Flash(ease, t, overshootOrAmplitude, period);
  }
  // Pinning the ends makes a tween start and land exactly, which the formulas alone do not: InExpo
  // at t = 0 would give 2^-10, about 0.001.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Penner(ease, t, overshootOrAmplitude, period);
}

std::string_view Easing::Name(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  // Custom is not nameable: it only exists together with a curve function.
  for (std::size_t i = 0; i + 1 < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace Engine::Tweening
