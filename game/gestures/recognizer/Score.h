// The distance triple of a comparison and the 0..1 score that follows from it.
#pragma once

#include <limits>

namespace GestureRecognizer {

class Score {
 public:
  float positionDistance = 0.0f;
  float curvatureDistance = 0.0f;
  float angleDistance = 0.0f;

  constexpr Score() = default;
  constexpr Score(float i_Position, float i_Curvature, float i_Angle)
      : positionDistance(i_Position), curvatureDistance(i_Curvature), angleDistance(i_Angle) {}

  // Position weighs four sixths, curvature and direction one sixth each; a distance of 50 or more
  // contributes nothing. Larger is better.
  float score() const;

  // Sets all three distances to the largest finite float (score 0).
  void InitMax();

  // The worst possible match: the starting point of every search.
  static const Score MaxDistance;

  // Scores are ordered by score(), not by their distances.
  friend bool operator>(const Score& a, const Score& b) { return a.score() > b.score(); }
  friend bool operator<(const Score& a, const Score& b) { return a.score() < b.score(); }
  friend bool operator>=(const Score& a, const Score& b) { return a.score() >= b.score(); }
  friend bool operator<=(const Score& a, const Score& b) { return a.score() <= b.score(); }
};

inline constexpr Score Score::MaxDistance{std::numeric_limits<float>::max(),
                                          std::numeric_limits<float>::max(),
                                          std::numeric_limits<float>::max()};

}  // namespace GestureRecognizer
