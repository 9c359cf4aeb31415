// A normalized line in the form the comparisons read: coordinates and profiles in separate float
// arrays. A closed template line keeps, instead of one profile, tables indexed by where on the
// loop a comparison starts, so that trying all 101 starting points needs no trigonometry.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector2.h"

namespace GestureRecognizer {

struct PreparedLine {
  // Samples per line, and the room a closed table leaves after its doubled run so that the
  // comparison may read whole blocks of starting points past the last one.
  static constexpr int kSamples = 101;
  static constexpr int kBlockPadding = 8;
  // Closed lines: the spans (in samples) of the direction chords a starting point can need.
  static constexpr int kMinSpan = 10;
  static constexpr int kMaxSpan = 20;

  bool closed = false;

  // Open lines (and every drawn line): kSamples entries each.
  std::vector<float> x, y, angles, curvature;

  // Closed lines: entry r of each table belongs to the loop point r; the run is stored twice
  // (plus padding) so that "r + i" never needs a modulo.
  std::vector<float> loopX, loopY;
  // Turn at loop point r between the ten-point chords arriving and leaving.
  std::vector<float> loopCurvature;
  // loopDirections[span - kMinSpan][r]: direction (0..360) of the chord from loop point r to
  // loop point r + span.
  std::array<std::vector<float>, kMaxSpan - kMinSpan + 1> loopDirections;

  // An open line read by the comparisons as it is.
  static PreparedLine Open(const std::vector<Engine::Vector2>& points);
  // A closed template line of kSamples points.
  static PreparedLine Closed(const std::vector<Engine::Vector2>& points);
};

}  // namespace GestureRecognizer
