// The game's main job without a window: one tournament played by the demo player, told as it
// happens, line by line, at full speed.
#pragma once

#include <ostream>

#include "app/HeadlessSession.h"

namespace GlyphGauntlet {

// Returns the exit code: 0, 1 when the tournament never ended, 2 for a bad asset (the message
// on `err`). The commentary of the options is replaced by lines on `out`.
int RunPlayHeadless(SessionOptions i_Options, std::ostream& out, std::ostream& err);

}  // namespace GlyphGauntlet
