// `glyph-gauntlet recognize`: strokes in as JSON Lines, one verdict per line out, decided exactly
// as the drawing zone decides a stroke in the game.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace GlyphGauntlet {

// The longest line read (a stroke of tens of thousands of points fits); a longer one is answered
// with an error and skipped without being kept.
inline constexpr std::size_t k_MaxRecognizeLineBytes = std::size_t{1} << 20;
// The deepest nesting of arrays and objects a line may have (a stroke needs five levels).
inline constexpr int k_MaxRecognizeDepth = 32;

struct RecognizeOptions {
  std::filesystem::path assetsRoot;
  // When set, a line without "types" is judged against the gestures the game may ask at this
  // player level (the configuration's level table) instead of every catalogue type.
  std::optional<int> level;
};

// Answers every line, blank or bad ones with an error line. Returns the process exit code: 0 when
// the input was read to its end, 1 when reading it failed, 2 when the templates cannot be loaded.
int RunRecognize(const RecognizeOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace GlyphGauntlet
