// Decides which template a drawn gesture resembles most, and how much. It does not decide whether
// that is good enough: callers compare the result's score with their own threshold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/GesturePattern.h"
#include "game/gestures/recognizer/PatternCache.h"
#include "game/gestures/recognizer/RecognitionJob.h"
#include "game/gestures/recognizer/RecognitionResult.h"

namespace GestureRecognizer {

class Recognizer {
 public:
  // Resampling resolution: every line becomes Detail + 1 = 101 points.
  static constexpr int32_t Detail = 100;
  // A drawn gesture with more lines is not recognized: trying every order of eleven lines would
  // take seconds per template (the drawing area keeps at most ten lines).
  static constexpr int kMaxLines = 10;

  // Worker threads one recognition may split its templates over (values below 1 count as 1).
  int32_t numberOfThreads = 1;
  // The templates to search, filled and cleared by the recognizer's users.
  std::vector<GesturePatternPtr> patterns;

  Recognizer();

  // Blocks the calling thread. Safe from any thread as long as patterns is not changed
  // meanwhile; data is not modified. Non-finite coordinates, an empty gesture or an empty line
  // give a result with no template and the score MaxDistance.
  RecognitionResult Recognize(const GestureData& data, bool normalizeScale) const;

  // Copies data and the current template list, then recognizes on a worker thread. The list may
  // be refilled as soon as this returns; the job keeps the templates it was started with.
  RecognitionJob RecognizeAsync(const GestureData& data, bool normalizeScale) const;

  // Prepared templates, shared with every copy of this recognizer and with running jobs.
  const PatternCache& Cache() const { return *m_Cache; }

 private:
  static RecognitionResult Search(const GestureData& data,
                                  const std::vector<GesturePatternPtr>& patterns,
                                  bool normalizeScale, int32_t numberOfThreads,
                                  PatternCache& cache);

  std::shared_ptr<PatternCache> m_Cache;
};

}  // namespace GestureRecognizer
