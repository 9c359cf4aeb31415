// `glyph-gauntlet recognize`: strokes in as JSON Lines, one verdict per line out, decided exactly
// as the drawing zone decides a stroke in the game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace GlyphGauntlet {

struct RecognizeOptions {
  std::filesystem::path assetsRoot;
  // When set, a line without "types" is judged against the gestures the game may ask at this
  // player level (the configuration's level table) instead of every catalogue type.
  std::optional<int> level;
};

// Returns the process exit code: 0 when the input was read to its end (bad lines get an error
// line and the run goes on), 2 when the templates cannot be loaded.
int RunRecognize(const RecognizeOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace GlyphGauntlet
