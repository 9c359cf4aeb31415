// The reference recognizer. Every step builds fresh lists, every profile is recomputed wherever it
// is used, every template is normalized on every recognition: nothing is shared or cached.
#include "tests/game/support/ReferenceRecognizer.h"

#include "game/gestures/recognizer/StrictFloat.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <mutex>
#include <thread>

namespace ReferenceRecognizer {

using Engine::Vector2;
using GestureRecognizer::GestureData;
using GestureRecognizer::GestureLine;
using GestureRecognizer::GesturePattern;
using GestureRecognizer::GesturePatternPtr;

namespace {

// Recognition turns a drawing and each template into lines of 101 evenly spaced points, measures
// how far apart they are in position, curvature and angle, and keeps the template whose distances
// score highest. Recognize normalizes the drawing once, lists the orders its lines can be taken
// in, and lets each worker thread search its own range of templates before merging its best into
// one result under a mutex. ScoreAgainst takes the same path for a single template on the calling
// thread. The line orders hold pointers into the normalized drawing, so that drawing has to
// outlive every search.
constexpr int kDetail = 100;
// Bounds the work, since the number of line orders grows as a factorial: 10 lines already give
// 3,628,800 orders. A drawing with more lines is rejected before normalization.
constexpr int kMaxLines = 10;
constexpr float kMax = std::numeric_limits<float>::max();

float Clamp01(float v) {
  if (v < 0.0f) return 0.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

// Scores exactly 0, because each component is clamped up from a hugely negative value. A search
// that starts here accepts only candidates scoring strictly above 0.
Triple MaxDistance() { return Triple{kMax, kMax, kMax}; }

// Triples are compared by score, not by component, so different distances can tie. All triples
// whose three distances are 50 or more score 0, for instance.
bool Greater(const Triple& a, const Triple& b) { return ScoreOf(a) > ScoreOf(b); }
bool GreaterOrEqual(const Triple& a, const Triple& b) { return ScoreOf(a) >= ScoreOf(b); }

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  if (t < 0.0f) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

float Distance(Vector2 a, Vector2 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Direction of a vector in degrees.
float Atan2Degrees(Vector2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

// The shortest signed angle from one direction to another (each within one turn).
float ShortestSignedAngle(float from, float to) {
  // Two directions within one turn differ by less than 360 either way, so one correction is
  // enough: from 350 to 10 gives -340, which becomes 20.
  float d = to - from;
  if (d > 180.0f) {
    d = d - 360.0f;
  } else if (d < -180.0f) {
    d = d + 360.0f;
  }
  return d;
}

// The steps after this read the first point of every line without checking, so an empty line must
// be refused here. Both drawings and templates have to pass.
bool Usable(const GestureData& data) {
  if (data.lines.empty()) return false;
  for (const GestureLine& line : data.lines) {
    if (line.points.empty()) return false;
    for (const Vector2& p : line.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
  }
  return true;
}

// --- Normalization -----------------------------------------------------------------------------

GestureData NormalizeClosedLines(const GestureData& data) {
  GestureData result;
  for (const GestureLine& line : data.lines) {
    GestureLine newLine;
    newLine.closedLine = line.closedLine;
    for (const Vector2& p : line.points) newLine.points.push_back(p);
    if (line.closedLine) {
      Vector2 last = line.points[line.points.size() - 1];
      Vector2 first = line.points[0];
      // The added point stops at 99% of the way back to the start: from (1, 0) towards (0, 0) it
      // lands at (0.01, 0). The closing stretch thereby counts in the line's length and receives
      // its share of resampled points.
      newLine.points.push_back(Lerp(last, first, 0.99f));
    }
    result.lines.push_back(newLine);
  }
  return result;
}

struct Rect {
  float minX, minY, side;
};

// Finds the square around the centre of the bounding box, with the longer side as its side, so
// scaling keeps the proportions. A box from (0, 0) to (4, 2) gives side 4 and corner (0, -1),
// which puts its heights between 0.25 and 0.75. Needs at least one point in each line.
Rect CalcRect(const GestureData& data) {
  float minX = data.lines[0].points[0].x;
  float maxX = data.lines[0].points[0].x;
  float minY = data.lines[0].points[0].y;
  float maxY = data.lines[0].points[0].y;
  for (const GestureLine& line : data.lines) {
    for (const Vector2& p : line.points) {
      if (p.x < minX) minX = p.x;
      if (p.x > maxX) maxX = p.x;
      if (p.y < minY) minY = p.y;
      if (p.y > maxY) maxY = p.y;
    }
  }
  float width = maxX - minX;
  float height = maxY - minY;
  float side = width;
  if (height > width) side = height;
  float centerX = minX + width * 0.5f;
  float centerY = minY + height * 0.5f;
  return Rect{centerX - side * 0.5f, centerY - side * 0.5f, side};
}

GestureData NormalizeScale(const GestureData& data) {
  Rect rect = CalcRect(data);
  GestureData result;
  for (const GestureLine& line : data.lines) {
    GestureLine newLine;
    newLine.closedLine = line.closedLine;
    for (const Vector2& p : line.points) {
      float x = 0.0f;
      float y = 0.0f;
      // The side is 0 when all points coincide; they then all go to (0, 0) instead of being
      // divided by zero.
      if (rect.side != 0.0f) {
        // Rounding can push a point on the edge slightly outside the square, and the clamp brings
        // it back.
        x = Clamp01((p.x - rect.minX) / rect.side);
        y = Clamp01((p.y - rect.minY) / rect.side);
      }
      newLine.points.push_back(Vector2(x, y));
    }
    result.lines.push_back(newLine);
  }
  return result;
}

Vector2 FindByNormalized(const std::vector<Vector2>& points, const std::vector<float>& fractions,
                         float t) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    if (fractions[k] <= t && t <= fractions[k + 1]) {
      float factor = 0.0f;
      // Repeated points give equal fractions; a factor of 0 takes the first of them and avoids 0 /
      // 0.
      if (fractions[k + 1] != fractions[k]) {
        factor = (t - fractions[k]) / (fractions[k + 1] - fractions[k]);
      }
      return Lerp(points[k], points[k + 1], factor);
    }
  }
  // Reached when no interval holds t: for a single point, or for a line of zero length, whose
  // fractions are NaN and fail every comparison. The nearer end of the line is used.
  if (t > 0.5f) return points[points.size() - 1];
  return points[0];
}

// Resamples a line at equal steps along its length by finding where each fraction of the total
// falls. For (0, 0), (1, 0), (1, 3) the fractions are 0, 0.25 and 1, so t = 0.5 lies a third of
// the way along the second segment, at (1, 1).
GestureLine NormalizeDistribution(const GestureLine& line, int detail) {
  std::vector<float> lengths;
  lengths.push_back(0.0f);
  for (std::size_t j = 1; j < line.points.size(); ++j) {
    lengths.push_back(lengths[j - 1] + Distance(line.points[j - 1], line.points[j]));
  }
  float total = lengths[lengths.size() - 1];
  std::vector<float> fractions;
  for (float length : lengths) fractions.push_back(length / total);

  GestureLine result;
  result.closedLine = line.closedLine;
  // The upper bound is inclusive, so both ends of the line are kept and a detail of 100 yields 101
  // points.
  for (int i = 0; i <= detail; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(detail);
    result.points.push_back(FindByNormalized(line.points, fractions, t));
  }
  return result;
}

// Lines are closed before they are resampled, so that the closing stretch gets points too. Without
// scaling, positions stay in the units of the input, and so do the position distances.
GestureData NormalizeData(const GestureData& data, bool normalizeScale) {
  GestureData closed = NormalizeClosedLines(data);
  GestureData scaled = closed;
  if (normalizeScale) scaled = NormalizeScale(closed);
  GestureData result;
  for (const GestureLine& line : scaled.lines)
    result.lines.push_back(NormalizeDistribution(line, kDetail));
  return result;
}

// --- Profiles and distances --------------------------------------------------------------------

std::vector<float> CalcAngles(const std::vector<Vector2>& points) {
  std::vector<float> angles;
  int count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i) {
    // The direction at a point is taken across ten neighbours on each side, cut short at the ends:
    // point 0 looks from 0 to 10, point 50 from 40 to 60.
    int from = i - 10;
    if (from < 0) from = 0;
    int to = i + 10;
    if (to > count - 1) to = count - 1;
    Vector2 v = points[static_cast<std::size_t>(to)] - points[static_cast<std::size_t>(from)];
    float angle = Atan2Degrees(v);
    // Moves the angle into one turn counted from 0, so -90 becomes 270.
    if (angle < 0.0f) angle = angle + 360.0f;
    angles.push_back(angle);
  }
  return angles;
}

std::vector<float> CalcCurvature(const std::vector<Vector2>& points) {
  std::vector<float> curvature;
  int count = static_cast<int>(points.size());
  // The first and last ten points lack a full arm on one side and count as straight. The padding
  // keeps the profile aligned with the points: 10 + 81 + 10 entries for 101 points.
  for (int i = 0; i < 10; ++i) curvature.push_back(0.0f);
  for (int i = 10; i <= count - 11; ++i) {
    Vector2 arriving =
        points[static_cast<std::size_t>(i)] - points[static_cast<std::size_t>(i - 10)];
    Vector2 leaving =
        points[static_cast<std::size_t>(i + 10)] - points[static_cast<std::size_t>(i)];
    // The turn at the point is the change from the arriving direction to the leaving one: 0 on a
    // straight stretch, 90 when heading right and then up.
    curvature.push_back(ShortestSignedAngle(Atan2Degrees(arriving), Atan2Degrees(leaving)));
  }
  for (int i = 0; i < 10; ++i) curvature.push_back(0.0f);
  return curvature;
}

float CalcPositionDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  float sum = 0.0f;
  // The divisor is the diagonal of the unit square, so each scaled point adds at most about 1. The
  // loop runs over a, so b must be at least as long; a rotated closed template has one point more.
  for (std::size_t i = 0; i < a.size(); ++i) sum += Distance(a[i], b[i]) / 1.4142135f;
  return sum;
}

float CalcCurvatureDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  std::vector<float> ca = CalcCurvature(a);
  std::vector<float> cb = CalcCurvature(b);
  float sum = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(ca[i] - cb[i]) / 360.0f;
  return sum;
}

float CalcAngleDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  std::vector<float> aa = CalcAngles(a);
  std::vector<float> ab = CalcAngles(b);
  float sum = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Taking the short way round makes 350 and 10 differ by 20 instead of 340. A point adds at
    // most 0.5 here.
    sum += std::fabs(ShortestSignedAngle(aa[i], ab[i])) / 360.0f;
  }
  return sum;
}

Triple CalcLinearListScore(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  return Triple{CalcPositionDistance(a, b), CalcCurvatureDistance(a, b), CalcAngleDistance(a, b)};
}

Triple CalcCircularListScore(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  std::size_t m = b.size();
  if (m == 0) return Triple{0.0f, 0.0f, 0.0f};
  Triple best;
  for (std::size_t s = 0; s < m; ++s) {
    std::vector<Vector2> rotated;
    // Going up to and including m repeats the starting point, so the rotated loop ends where it
    // began. That extra point has no partner in the drawing but shapes the curvature and angles
    // near the end.
    for (std::size_t j = 0; j <= m; ++j) rotated.push_back(b[(s + j) % m]);
    Triple t = CalcLinearListScore(a, rotated);
    // The first rotation is taken unconditionally because a default triple is all zeros, which is
    // a perfect score nothing could beat.
    if (s == 0 || Greater(t, best)) best = t;
  }
  return best;
}

Triple CalcListScore(const std::vector<Vector2>& a, const std::vector<Vector2>& b, bool closed) {
  if (closed) return CalcCircularListScore(a, b);
  return CalcLinearListScore(a, b);
}

// Pairs lines by index and averages their distances, so trying other pairings is up to the caller.
// Differing line counts cannot match.
Triple CalcScore(const std::vector<const GestureLine*>& gesture, const GestureData& pattern,
                 bool useLinesDirections) {
  if (gesture.size() != pattern.lines.size()) return MaxDistance();
  float position = 0.0f;
  float curvature = 0.0f;
  float angle = 0.0f;
  for (std::size_t i = 0; i < gesture.size(); ++i) {
    const GestureLine& templateLine = pattern.lines[i];
    // Whether the line is compared as a loop depends on the template's flag, not on the drawing's.
    Triple s = CalcListScore(gesture[i]->points, templateLine.points, templateLine.closedLine);
    if (!useLinesDirections) {
      std::vector<Vector2> reversed;
      for (std::size_t j = templateLine.points.size(); j > 0; --j)
        reversed.push_back(templateLine.points[j - 1]);
      Triple r = CalcListScore(gesture[i]->points, reversed, templateLine.closedLine);
      // Each line picks its better direction on its own. On equal scores the reversed triple wins,
      // which matters because its components may differ.
      if (GreaterOrEqual(r, s)) s = r;
    }
    position += s.position;
    curvature += s.curvature;
    angle += s.angle;
  }
  float n = static_cast<float>(gesture.size());
  return Triple{position / n, curvature / n, angle / n};
}

// --- Line orders -------------------------------------------------------------------------------

std::vector<std::vector<int>> GenPermutations(std::vector<int>& list, int k) {
  std::vector<std::vector<int>> result;
  int n = static_cast<int>(list.size());
  // With at most one position left to fill, the list is a complete order.
  if (k + 1 >= n) {
    result.push_back(list);
    return result;
  }
  // Keeping the current element first makes the untouched input order the first result, and
  // callers rely on that for templates with a fixed line order. For {0, 1, 2} the results are 012,
  // 021, 102, 120, 210, 201.
  for (const std::vector<int>& p : GenPermutations(list, k + 1)) result.push_back(p);
  for (int i = k + 1; i < n; ++i) {
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(i)]);
    for (const std::vector<int>& p : GenPermutations(list, k + 1)) result.push_back(p);
    // Undoing the swap gives the next i the same starting list and leaves the caller's list
    // unchanged.
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(i)]);
  }
  return result;
}

// The pointers refer into data.lines, so data must stay alive and unmodified while the result is
// used.
std::vector<const GestureLine*> MakePermutation(const GestureData& data,
                                                const std::vector<int>& order) {
  std::vector<const GestureLine*> lines;
  for (int index : order) lines.push_back(&data.lines[static_cast<std::size_t>(index)]);
  return lines;
}

// --- Search ------------------------------------------------------------------------------------

struct Shared {
  // Guards best and pattern while workers run; once they are joined, Recognize reads both without
  // it.
  std::mutex lock;
  Triple best = MaxDistance();
  GesturePatternPtr pattern;
};

// Searches the half-open range [from, to) and touches shared state only once, at the end, so
// workers don't wait for each other while scoring.
void SearchThroughPatterns(const std::vector<GesturePatternPtr>& patterns, std::size_t from,
                           std::size_t to, bool normalizeScale,
                           const std::vector<std::vector<const GestureLine*>>& allOrders,
                           const std::vector<std::vector<const GestureLine*>>& singleOrder,
                           Shared& shared) {
  Triple best = MaxDistance();
  GesturePatternPtr bestPattern;
  for (std::size_t index = from; index < to; ++index) {
    const GesturePatternPtr& pattern = patterns[index];
    if (!pattern || !Usable(pattern->gesture)) continue;
    GestureData normalized = NormalizeData(pattern->gesture, normalizeScale);
    if (normalized.lines.size() != allOrders[0].size()) continue;
    const auto& orders = pattern->useLinesOrder ? singleOrder : allOrders;
    for (const auto& rearranged : orders) {
      Triple score = CalcScore(rearranged, normalized, pattern->useLinesDirections);
      // A strict comparison keeps the earlier template of the range on equal scores.
      if (Greater(score, best)) {
        best = score;
        bestPattern = pattern;
      }
    }
  }
  std::lock_guard<std::mutex> guard(shared.lock);
  if (Greater(best, shared.best)) {
    shared.best = best;
    shared.pattern = bestPattern;
  }
}

}  // namespace

// Position carries four of the six parts of the weight, and a distance of 50 or more earns
// nothing. Distances of 10, 5 and 20 become 0.8, 0.9 and 0.6, giving (3.2 + 0.9 + 0.6) / 6, about
// 0.78.
float ScoreOf(const Triple& triple) {
  float p = Clamp01(1.0f - triple.position / 50.0f);
  float c = Clamp01(1.0f - triple.curvature / 50.0f);
  float a = Clamp01(1.0f - triple.angle / 50.0f);
  return Clamp01((4.0f * p + c + a) / 6.0f);
}

Result Recognize(const GestureData& data, const std::vector<GesturePatternPtr>& patterns,
                 bool normalizeScale, int32_t numberOfThreads) {
  Result result{nullptr, MaxDistance()};
  // An unusable drawing yields a null gesture with the MaxDistance triple, the same result as when
  // no template scores above 0.
  if (!Usable(data) || data.lines.size() > kMaxLines) return result;
  GestureData normalized = NormalizeData(data, normalizeScale);

  std::vector<int> indices;
  for (std::size_t i = 0; i < normalized.lines.size(); ++i) indices.push_back(static_cast<int>(i));
  std::vector<std::vector<const GestureLine*>> allOrders;
  for (const std::vector<int>& order : GenPermutations(indices, 0)) {
    allOrders.push_back(MakePermutation(normalized, order));
  }
  std::vector<std::vector<const GestureLine*>> singleOrder{allOrders[0]};

  Shared shared;
  int64_t count = static_cast<int64_t>(patterns.size());
  int64_t threads = numberOfThreads < 1 ? 1 : numberOfThreads;
  // No worker gets an empty range. Without patterns this leaves zero threads, so the loop and its
  // division by threads are skipped.
  if (threads > count) threads = count;
  std::vector<std::thread> workers;
  for (int64_t k = 0; k < threads; ++k) {
    // Consecutive ranges share their boundary, so every pattern falls in exactly one: 10 patterns
    // over 3 threads split into 0-3, 3-6 and 6-10.
    std::size_t from = static_cast<std::size_t>(count * k / threads);
    std::size_t to = static_cast<std::size_t>(count * (k + 1) / threads);
    // The bounds are copied because they end with each loop pass; what is captured by reference
    // lives until after the joins.
    workers.emplace_back([&, from, to] {
      SearchThroughPatterns(patterns, from, to, normalizeScale, allOrders, singleOrder, shared);
    });
  }
  for (std::thread& worker : workers) worker.join();
  result.gesture = shared.pattern;
  result.score = shared.best;
  return result;
}

Triple ScoreAgainst(const GestureData& data, const GesturePattern& pattern, bool normalizeScale) {
  if (!Usable(data) || !Usable(pattern.gesture) || data.lines.size() > kMaxLines)
    return MaxDistance();
  GestureData normalized = NormalizeData(data, normalizeScale);
  GestureData normalizedPattern = NormalizeData(pattern.gesture, normalizeScale);
  std::vector<int> indices;
  for (std::size_t i = 0; i < normalized.lines.size(); ++i) indices.push_back(static_cast<int>(i));
  std::vector<std::vector<int>> orders = GenPermutations(indices, 0);
  // The first order is the one the lines were drawn in, the only one allowed when the template
  // fixes the order.
  if (pattern.useLinesOrder) orders.resize(1);
  Triple best = MaxDistance();
  for (const std::vector<int>& order : orders) {
    Triple score = CalcScore(MakePermutation(normalized, order), normalizedPattern,
                             pattern.useLinesDirections);
    if (Greater(score, best)) best = score;
  }
  return best;
}

}  // namespace ReferenceRecognizer
