// A plain, unoptimised recognizer written straight from the description of the algorithm. The
// game's recognizer must give bit-identical results; tests and the benchmark compare the two.
#pragma once

#include <cstdint>
#include <vector>

#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/GesturePattern.h"

namespace ReferenceRecognizer {

struct Triple {
  float position = 0.0f;
  float curvature = 0.0f;
  float angle = 0.0f;
};

// The score of a distance triple, computed here on its own rather than by the game's Score.
float ScoreOf(const Triple& triple);

struct Result {
  GestureRecognizer::GesturePatternPtr gesture;
  Triple score;
};

// Searches patterns for the template closest to data, with numberOfThreads workers (at least 1).
Result Recognize(const GestureRecognizer::GestureData& data,
                 const std::vector<GestureRecognizer::GesturePatternPtr>& patterns,
                 bool normalizeScale, int32_t numberOfThreads);

// The best triple of data against one template (the MaxDistance triple when it cannot match).
Triple ScoreAgainst(const GestureRecognizer::GestureData& data,
                    const GestureRecognizer::GesturePattern& pattern, bool normalizeScale);

}  // namespace ReferenceRecognizer
