// Normalization of gestures and templates.
#include "game/gestures/recognizer/GestureNormalizer.h"
#include "game/gestures/recognizer/StrictFloat.h"

#include <cmath>
#include <cstddef>

namespace GestureRecognizer {

namespace {

// NaN fails both tests and comes back unchanged.
float Clamp01(float v) {
  if (v < 0.0f) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Distance(Engine::Vector2 a, Engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// PreparedPattern::Build asks this before normalizing. One bad coordinate or one empty line
// rejects the whole gesture, not just that line.
bool GestureNormalizer::IsUsable(const GestureData& data) {
  if (data.lines.empty()) return false;
  for (const GestureLine& line : data.lines) {
    if (line.points.empty()) return false;
    for (const Engine::Vector2& p : line.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
  }
  return true;
}

// Closing comes before resampling so that the closing stretch counts towards the line's length and
// gets its share of the samples. Scaling looks at all lines together, which keeps their relative
// size and placement; resampling then treats each line alone.
GestureData GestureNormalizer::NormalizeData(const GestureData& data, bool normalizeScale) {
  GestureData result = NormalizeClosedLines(data);
  if (normalizeScale) result = NormalizeScale(result);
  for (GestureLine& line : result.lines) line.points = NormalizeDistribution(line.points);
  return result;
}

GestureData GestureNormalizer::NormalizeClosedLines(const GestureData& data) {
  GestureData result;
  result.lines.reserve(data.lines.size());
  for (const GestureLine& line : data.lines) {
    GestureLine copy;
    copy.closedLine = line.closedLine;
    // Room for the closing point, so the push_back below need not reallocate.
    copy.points.reserve(line.points.size() + 1);
    copy.points = line.points;
    if (line.closedLine && !line.points.empty()) {
      // Stopping short of the start keeps the first point from being stored twice: from a last
      // point (0, 100) to a first point (0, 0), the added point is about (0, 1). A closed line
      // with a single point gets a copy of it and stays without length.
      copy.points.push_back(Lerp(line.points.back(), line.points.front(), 0.99f));
    }
    result.lines.push_back(std::move(copy));
  }
  return result;
}

GestureData GestureNormalizer::NormalizeScale(const GestureData& data) {
  GestureData result;
  if (data.lines.empty() || data.lines.front().points.empty()) {
    result = data;
    return result;
  }
  // The bounds start from a real point, which is why the empty cases return above.
  Engine::Vector2 first = data.lines.front().points.front();
  float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const GestureLine& line : data.lines) {
    for (const Engine::Vector2& p : line.points) {
      if (p.x < minX) minX = p.x;
      if (p.x > maxX) maxX = p.x;
      if (p.y < minY) minY = p.y;
      if (p.y > maxY) maxY = p.y;
    }
  }
  const float width = maxX - minX;
  const float height = maxY - minY;
  // The longer extent sets the scale for both axes. A box with x 10..30 and y 0..10 gives side 20
  // and a square starting at (10, -5), so x maps to 0..1 and y to 0.25..0.75.
  const float side = width > height ? width : height;
  const float squareMinX = (minX + width * 0.5f) - side * 0.5f;
  const float squareMinY = (minY + height * 0.5f) - side * 0.5f;

  result.lines.reserve(data.lines.size());
  for (const GestureLine& line : data.lines) {
    GestureLine scaled;
    scaled.closedLine = line.closedLine;
    scaled.points.reserve(line.points.size());
    for (const Engine::Vector2& p : line.points) {
      // Without extent the division would be 0 / 0 and yield NaN.
      if (side == 0.0f) {
        scaled.points.emplace_back(0.0f, 0.0f);
      } else {
        // Rounding in the square's corner can push an edge point slightly past 0 or 1; the clamp
        // brings it back.
        scaled.points.emplace_back(Clamp01((p.x - squareMinX) / side),
                                   Clamp01((p.y - squareMinY) / side));
      }
    }
    result.lines.push_back(std::move(scaled));
  }
  return result;
}

std::vector<Engine::Vector2> GestureNormalizer::NormalizeDistribution(
    const std::vector<Engine::Vector2>& points) {
  std::vector<Engine::Vector2> samples;
  if (points.empty()) return samples;
  const std::size_t m = points.size();
  // Holds running lengths first, then shares of the total: (0,0), (3,0), (3,1) gives 0, 3, 4 and
  // then 0, 0.75, 1. The sample at t = 0.5 falls in the first segment with factor 0.667, at about
  // (2, 0).
  std::vector<float> fraction;
  fraction.reserve(m);
  fraction.push_back(0.0f);
  for (std::size_t j = 1; j < m; ++j)
    fraction.push_back(fraction.back() + Distance(points[j - 1], points[j]));
  const float total = fraction.back();
  // A total of zero makes every fraction NaN, so no segment matches below and the end points are
  // used instead.
  for (float& f : fraction) f = f / total;

  // With a finite, positive length the fractions rise from exactly 0 to exactly 1, so the first
  // segment holding t is also the first whose end reaches t, and it never moves backwards as t
  // grows: one forward walk finds every segment the full search from the start would find.
  const bool monotone = std::isfinite(total) && total > 0.0f;
  samples.reserve(kSamples);
  // Lives outside the sample loop because the forward walk resumes where the previous sample
  // stopped.
  std::size_t k = 0;
  for (int i = 0; i < kSamples; ++i) {
    // Computed from i rather than by adding steps, so no error builds up and the last t is exactly
    // 1.
    const float t = static_cast<float>(i) / 100.0f;
    bool found = false;
    if (monotone) {
      while (k + 1 < m && fraction[k + 1] < t) ++k;
      found = k + 1 < m;
    } else {
      for (k = 0; k + 1 < m; ++k) {
        if (fraction[k] <= t && t <= fraction[k + 1]) {
          found = true;
          break;
        }
      }
    }
    if (found) {
      const float span = fraction[k + 1] - fraction[k];
      // Repeated points at the start of a line give a segment of zero span at t = 0; factor 0
      // avoids dividing by it.
      const float factor = fraction[k + 1] == fraction[k] ? 0.0f : (t - fraction[k]) / span;
      samples.push_back(Lerp(points[k], points[k + 1], factor));
    } else {
      samples.push_back(t > 0.5f ? points[m - 1] : points[0]);
    }
  }
  return samples;
}

}  // namespace GestureRecognizer
