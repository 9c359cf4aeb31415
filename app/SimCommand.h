// `glyph-gauntlet sim`: tournaments played headless by the demo player at full speed, and what
// came of them. The summary on standard output depends only on the seed, the skill and the
// assets; the wall time, which does not, goes to standard error.
#pragma once

#include <ostream>

#include "app/HeadlessSession.h"

namespace GlyphGauntlet {

struct SimOptions {
  SessionOptions Session;
  int Tournaments = 1;
  bool Json = false;
  // The commentary of every tournament before the summary.
  bool Commentary = false;
};

// Returns the exit code: 0, 1 when a tournament never ended, 2 for a bad asset (the message on
// `err`).
int RunSim(const SimOptions& i_Options, std::ostream& out, std::ostream& err);

}  // namespace GlyphGauntlet
