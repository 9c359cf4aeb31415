// The search over templates: drawn lines normalized once, templates taken from the cache, the
// template list split into contiguous ranges, one worker each. Ties keep the earlier template
// within a range, and between ranges whichever worker merged first.
#include "game/gestures/recognizer/Recognizer.h"
#include "game/gestures/recognizer/StrictFloat.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "game/gestures/recognizer/GestureNormalizer.h"
#include "game/gestures/recognizer/LineComparer.h"
#include "game/gestures/recognizer/LinePermutations.h"
#include "game/gestures/recognizer/PreparedLine.h"
#include "game/gestures/recognizer/PreparedPattern.h"

namespace GestureRecognizer {

namespace {

struct Best {
  Score score = Score::MaxDistance;
  GesturePatternPtr pattern;
};

// Per-line scores do not depend on the order the lines are tried in, so each pair of a drawn
// line and a template line is compared once; each order then only averages its pairs, in the
// same sequence as a direct comparison of the rearranged gesture would.
void Evaluate(const std::vector<PreparedLine>& drawn, const GesturePatternPtr& pattern,
              const PreparedPattern& prepared, Best& best) {
  const std::size_t n = drawn.size();
  if (prepared.lines.size() != n) return;
  auto pairScore = [&](std::size_t j, std::size_t i) {
    const PreparedPattern::Line& line = prepared.lines[i];
    Score s = LineComparer::Compare(drawn[j], line.forward);
    if (line.hasReversed) {
      const Score r = LineComparer::Compare(drawn[j], line.reversed);
      if (r >= s) s = r;
    }
    return s;
  };
  const bool allOrders = !pattern->useLinesOrder && n > 1;
  std::vector<Score> pairs(n * n);
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      if (allOrders || i == j) pairs[j * n + i] = pairScore(j, i);
    }
  }
  const float lines = static_cast<float>(n);
  auto consider = [&](const std::vector<int>& order) {
    float position = 0.0f, curvature = 0.0f, angle = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
      const Score& s = pairs[static_cast<std::size_t>(order[i]) * n + i];
      position += s.positionDistance;
      curvature += s.curvatureDistance;
      angle += s.angleDistance;
    }
    const Score candidate(position / lines, curvature / lines, angle / lines);
    if (candidate > best.score) {
      best.score = candidate;
      best.pattern = pattern;
    }
  };
  if (allOrders) {
    LinePermutations::ForEach(static_cast<int>(n), consider);
  } else {
    std::vector<int> identity(n);
    for (std::size_t i = 0; i < n; ++i) identity[i] = static_cast<int>(i);
    consider(identity);
  }
}

}  // namespace

Recognizer::Recognizer() : m_Cache(std::make_shared<PatternCache>()) {}

RecognitionResult Recognizer::Recognize(const GestureData& data, bool normalizeScale) const {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<GesturePatternPtr> snapshot = patterns;
  RecognitionResult result = Search(data, snapshot, normalizeScale, numberOfThreads, *m_Cache);
  result.recognitionTime =
      std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
  return result;
}

RecognitionJob Recognizer::RecognizeAsync(const GestureData& data, bool normalizeScale) const {
  RecognitionJob job;
  job.m_Started = std::chrono::steady_clock::now();
  job.m_State = std::make_shared<RecognitionJob::State>();
  auto work = [state = job.m_State, data, snapshot = patterns, normalizeScale,
               threads = numberOfThreads, cache = m_Cache]() {
    state->result = Search(data, snapshot, normalizeScale, threads, *cache);
    state->done.store(true, std::memory_order_release);
  };
  try {
    job.m_Worker = std::thread(work);
  } catch (const std::system_error&) {
    // No thread to be had: recognize here rather than lose the stroke.
    work();
  }
  return job;
}

RecognitionResult Recognizer::Search(const GestureData& data,
                                     const std::vector<GesturePatternPtr>& patterns,
                                     bool normalizeScale, int32_t numberOfThreads,
                                     PatternCache& cache) {
  RecognitionResult result;
  if (!GestureNormalizer::IsUsable(data) ||
      data.lines.size() > static_cast<std::size_t>(kMaxLines)) {
    return result;
  }
  std::vector<PreparedLine> drawn;
  try {
    const GestureData normalized = GestureNormalizer::NormalizeData(data, normalizeScale);
    drawn.reserve(normalized.lines.size());
    for (const GestureLine& line : normalized.lines)
      drawn.push_back(PreparedLine::Open(line.points));
  } catch (const std::exception&) {
    return result;  // out of memory on an absurd stroke: nothing recognized
  }

  const std::int64_t count = static_cast<std::int64_t>(patterns.size());
  const std::int64_t threads =
      std::min<std::int64_t>(std::max<std::int32_t>(numberOfThreads, 1), count);
  if (threads == 0) return result;

  std::mutex mergeLock;
  Best shared;
  auto searchRange = [&](std::int64_t from, std::int64_t to) {
    Best own;
    try {
      for (std::int64_t index = from; index < to; ++index) {
        const GesturePatternPtr& pattern = patterns[static_cast<std::size_t>(index)];
        if (!pattern) continue;
        const std::shared_ptr<const PreparedPattern> prepared = cache.Get(pattern, normalizeScale);
        if (!prepared->usable) continue;
        Evaluate(drawn, pattern, *prepared, own);
      }
    } catch (const std::exception&) {
      // Out of memory while preparing a template: keep what this range found so far.
    }
    std::lock_guard<std::mutex> lock(mergeLock);
    if (own.score > shared.score) shared = std::move(own);
  };

  if (threads == 1) {
    searchRange(0, count);
  } else {
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (std::int64_t k = 0; k < threads; ++k) {
      const std::int64_t from = count * k / threads;
      const std::int64_t to = count * (k + 1) / threads;
      try {
        workers.emplace_back(searchRange, from, to);
      } catch (const std::system_error&) {
        searchRange(from, to);
      }
    }
    for (std::thread& worker : workers) worker.join();
  }
  // A best score above MaxDistance only ever comes with its template.
  result.gesture = std::move(shared.pattern);
  result.score = shared.score;
  return result;
}

}  // namespace GestureRecognizer
