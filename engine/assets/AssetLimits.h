// The outer bounds of what a designer's value in the game's assets can sensibly be. No count,
// size or reward comes near a million, and no wait or animation lasts ten minutes: a value beyond
// them is a typo or damage, and would reach allocations (counts), multiplications (rewards) and
// waits (a tournament that never ends) unchecked. Every number an asset holds stays within
// kLargestNumber (Assets::Load refuses the rest); a field whose sane range is narrower says so
// in its record declaration, waits and durations with kLongestWaitSeconds.
#pragma once

namespace Engine::AssetLimits {

inline constexpr double kLargestNumber = 1'000'000.0;
inline constexpr float kLongestWaitSeconds = 600.0f;
// No factor on a delay, a speed or a size goes beyond a hundredfold.
inline constexpr float kLargestFactor = 100.0f;
// A caption a thousand pixels tall already fills the screen.
inline constexpr int kLargestFontSize = 1000;

}  // namespace Engine::AssetLimits
