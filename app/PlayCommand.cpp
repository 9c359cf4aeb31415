// One tournament told as it happens.
#include "app/PlayCommand.h"

#include <iomanip>

#include "app/HeadlessSession.h"
#include "engine/assets/AssetError.h"

namespace GlyphGauntlet {

// Runs a single tournament in a headless session and turns its outcome into an exit code, with the
// story on one stream and failures on the other.
int RunPlayHeadless(SessionOptions i_Options, std::ostream& out, std::ostream& err) {
  try {
    // Set before the session is built, because the scene takes its commentary sink during
    // construction.
    i_Options.Commentary = [&out](const std::string& i_Line) { out << i_Line << "\n"; };
    HeadlessSession session(i_Options);
    out << "Glyph Gauntlet -- a tournament played by the demo player (seed " << i_Options.Seed
        << ", skill " << std::setprecision(2) << i_Options.Skill << ")\n";
    const SessionSummary summary = session.Play(1);
    if (summary.TimedOut) {
      err << "glyph-gauntlet: the tournament did not end within an hour of game time\n";
      return 1;
    }
    // With std::fixed the precision counts decimals; in the heading above, without it, it counts
    // significant digits.
    out << std::fixed << std::setprecision(1) << "Played " << summary.SimulatedSeconds
        << " s of game in " << summary.WallSeconds << " s.\n";
    return 0;
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace GlyphGauntlet
