// The comparisons. A closed line costs 101 comparisons of 101 samples; they are computed four
// starting points at a time, one starting point per vector lane. Each lane still adds its terms in
// sample order with the same operations as a single comparison, so the sums are bit-identical to
// comparing each rotation on its own; only independent sums run side by side.
#include "game/gestures/recognizer/LineComparer.h"
#include "game/gestures/recognizer/StrictFloat.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "game/gestures/recognizer/LineProfiles.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace GestureRecognizer {

namespace {

constexpr float kSqrt2 = 1.4142135f;
constexpr float kFullTurn = 360.0f;
constexpr int kLanes = 4;

// Four floats with the operations the comparison needs, one lane at a time.
struct PortableLanes {
  std::array<float, kLanes> v;

  static PortableLanes Load(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
  static PortableLanes Set(float f) { return {{f, f, f, f}}; }
  template <typename Op>
  static PortableLanes Map(PortableLanes a, PortableLanes b, Op op) {
    PortableLanes r;
    for (int k = 0; k < kLanes; ++k) r.v[k] = op(a.v[k], b.v[k]);
    return r;
  }
  friend PortableLanes operator+(PortableLanes a, PortableLanes b) {
    return Map(a, b, [](float x, float y) { return x + y; });
  }
  friend PortableLanes operator-(PortableLanes a, PortableLanes b) {
    return Map(a, b, [](float x, float y) { return x - y; });
  }
  friend PortableLanes operator*(PortableLanes a, PortableLanes b) {
    return Map(a, b, [](float x, float y) { return x * y; });
  }
  friend PortableLanes operator/(PortableLanes a, PortableLanes b) {
    return Map(a, b, [](float x, float y) { return x / y; });
  }
  static PortableLanes Sqrt(PortableLanes a) {
    for (float& f : a.v) f = std::sqrt(f);
    return a;
  }
  static PortableLanes Abs(PortableLanes a) {
    for (float& f : a.v) f = std::fabs(f);
    return a;
  }
  static PortableLanes DeltaAngle(PortableLanes from, PortableLanes to) {
    return Map(from, to, [](float f, float t) { return LineProfiles::DeltaAngle(f, t); });
  }
  void Store(float* p) const {
    for (int k = 0; k < kLanes; ++k) p[k] = v[k];
  }
};

#if defined(__SSE2__)
// The same operations on SSE2 registers; every one is an IEEE operation rounded exactly like its
// scalar counterpart, and no multiply-add is fused.
struct SseLanes {
  __m128 v;

  static SseLanes Load(const float* p) { return {_mm_loadu_ps(p)}; }
  static SseLanes Set(float f) { return {_mm_set1_ps(f)}; }
  friend SseLanes operator+(SseLanes a, SseLanes b) { return {_mm_add_ps(a.v, b.v)}; }
  friend SseLanes operator-(SseLanes a, SseLanes b) { return {_mm_sub_ps(a.v, b.v)}; }
  friend SseLanes operator*(SseLanes a, SseLanes b) { return {_mm_mul_ps(a.v, b.v)}; }
  friend SseLanes operator/(SseLanes a, SseLanes b) { return {_mm_div_ps(a.v, b.v)}; }
  static SseLanes Sqrt(SseLanes a) { return {_mm_sqrt_ps(a.v)}; }
  static SseLanes Abs(SseLanes a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
  static SseLanes DeltaAngle(SseLanes from, SseLanes to) {
    const __m128 d = _mm_sub_ps(to.v, from.v);
    const __m128 above = _mm_cmpgt_ps(d, _mm_set1_ps(180.0f));
    const __m128 below = _mm_cmplt_ps(d, _mm_set1_ps(-180.0f));
    const __m128 down = _mm_sub_ps(d, _mm_set1_ps(kFullTurn));
    const __m128 up = _mm_add_ps(d, _mm_set1_ps(kFullTurn));
    const __m128 keep = _mm_andnot_ps(_mm_or_ps(above, below), d);
    return {_mm_or_ps(keep, _mm_or_ps(_mm_and_ps(above, down), _mm_and_ps(below, up)))};
  }
  void Store(float* p) const { _mm_storeu_ps(p, v); }
};
#endif

template <typename Lanes>
Score CircularWith(const PreparedLine& drawn, const PreparedLine& pattern) {
  const int n = static_cast<int>(drawn.x.size());
  // The loop has m points; each rotation reads m + 1 of them (its start repeats at the end).
  const int m = static_cast<int>(pattern.loopX.size() - PreparedLine::kBlockPadding) / 2;
  if (m <= 0) return Score(0.0f, 0.0f, 0.0f);
  const int last = m;  // index of the repeated start in a rotation
  const int reach = LineProfiles::kReach;

  const Lanes zero = Lanes::Set(0.0f);
  const Lanes sqrt2 = Lanes::Set(kSqrt2);
  const Lanes turn = Lanes::Set(kFullTurn);

  Score best;
  for (int s0 = 0; s0 < m; s0 += kLanes) {
    Lanes position = zero, curvature = zero, angle = zero;
    for (int i = 0; i < n; ++i) {
      const int r = s0 + i;
      const Lanes dx = Lanes::Set(drawn.x[static_cast<std::size_t>(i)]) -
                       Lanes::Load(&pattern.loopX[static_cast<std::size_t>(r)]);
      const Lanes dy = Lanes::Set(drawn.y[static_cast<std::size_t>(i)]) -
                       Lanes::Load(&pattern.loopY[static_cast<std::size_t>(r)]);
      position = position + Lanes::Sqrt(dx * dx + dy * dy) / sqrt2;

      // A rotation of m + 1 points has a turn at points reach .. m - reach, zeros elsewhere.
      const bool turning = i >= reach && i <= last - reach;
      const Lanes turnHere =
          turning ? Lanes::Load(&pattern.loopCurvature[static_cast<std::size_t>(r)]) : zero;
      curvature =
          curvature +
          Lanes::Abs(Lanes::Set(drawn.curvature[static_cast<std::size_t>(i)]) - turnHere) / turn;

      // Direction at i: the chord from rotation point max(i - reach, 0) to min(i + reach, m).
      const int from = i - reach < 0 ? 0 : i - reach;
      const int to = i + reach > last ? last : i + reach;
      const std::vector<float>& table =
          pattern.loopDirections[static_cast<std::size_t>(to - from - PreparedLine::kMinSpan)];
      const Lanes direction = Lanes::Load(&table[static_cast<std::size_t>(s0 + from)]);
      const Lanes delta =
          Lanes::DeltaAngle(Lanes::Set(drawn.angles[static_cast<std::size_t>(i)]), direction);
      angle = angle + Lanes::Abs(delta) / turn;
    }
    std::array<float, kLanes> p, c, a;
    position.Store(p.data());
    curvature.Store(c.data());
    angle.Store(a.data());
    for (int k = 0; k < kLanes && s0 + k < m; ++k) {
      const Score candidate(p[static_cast<std::size_t>(k)], c[static_cast<std::size_t>(k)],
                            a[static_cast<std::size_t>(k)]);
      if ((s0 == 0 && k == 0) || candidate > best) best = candidate;
    }
  }
  return best;
}

}  // namespace

Score LineComparer::Linear(const PreparedLine& drawn, const PreparedLine& pattern) {
  const std::size_t n = drawn.x.size();
  float position = 0.0f, curvature = 0.0f, angle = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float dx = drawn.x[i] - pattern.x[i];
    const float dy = drawn.y[i] - pattern.y[i];
    position += std::sqrt(dx * dx + dy * dy) / kSqrt2;
    curvature += std::fabs(drawn.curvature[i] - pattern.curvature[i]) / kFullTurn;
    angle += std::fabs(LineProfiles::DeltaAngle(drawn.angles[i], pattern.angles[i])) / kFullTurn;
  }
  return Score(position, curvature, angle);
}

Score LineComparer::Circular(const PreparedLine& drawn, const PreparedLine& pattern) {
#if defined(__SSE2__)
  return CircularWith<SseLanes>(drawn, pattern);
#else
  return CircularWith<PortableLanes>(drawn, pattern);
#endif
}

Score LineComparer::CircularPortable(const PreparedLine& drawn, const PreparedLine& pattern) {
  return CircularWith<PortableLanes>(drawn, pattern);
}

}  // namespace GestureRecognizer
