// Tournaments at full speed and their summary.
#include "app/SimCommand.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"
#include "game/ads/AdsTally.h"
#include "game/core/GameConstants.h"

namespace GlyphGauntlet {

namespace {

// Plays a batch of tournaments through one headless session and prints what came of them, as
// indented JSON or as aligned text. The options are copied first so that a commentary callback can
// be attached; Play then runs the whole batch, and its summary feeds the chosen format. The
// figures go to `out`, while the wall time and asset errors go to `err`. Decimal figures pass
// through one fixed-digit helper in both formats.
std::string fixed(double i_Value, int i_Digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", i_Digits, i_Value);
  return text;
}

}  // namespace

int RunSim(const SimOptions& i_Options, std::ostream& out, std::ostream& err) {
  try {
    SessionOptions options = i_Options.Session;
    // The callback writes straight to `out`, so its lines stand before the summary on the same
    // stream, in JSON mode too.
    if (i_Options.Commentary) {
      options.Commentary = [&out](const std::string& i_Line) { out << i_Line << "\n"; };
    }
    HeadlessSession session(options);
    const SessionSummary s = session.Play(i_Options.Tournaments);
    const auto& t = s.Tally;
    if (i_Options.Json) {
      nlohmann::ordered_json json;
      json["seed"] = i_Options.Session.Seed;
      // Formatting and parsing back rounds the number that is written: a skill of 0.456 becomes
      // "0.46" and then 0.46.
      json["skill"] = std::stod(fixed(i_Options.Session.Skill, 2));
      json["tournaments"] = t.Tournaments;
      json["won"] = t.Won;
      json["places"] = t.Places;
      json["rounds"] = t.Rounds;
      // Per mini-game type the player played: its rounds and the player's round wins.
      nlohmann::ordered_json miniGames = nlohmann::ordered_json::object();
      for (const auto& [type, tally] : t.MiniGames) {
        // A type without a name goes under "?". The nested braces become a JSON object because
        // every inner pair starts with a string.
        miniGames[std::string(Engine::EnumToName(type).value_or("?"))] = {{"rounds", tally.Rounds},
                                                                          {"won", tally.Won}};
      }
      json["mini_games"] = miniGames;
      json["strokes_accepted"] = t.StrokesAccepted;
      json["strokes_rejected"] = t.StrokesRejected;
      json["frames"] = s.Frames;
      json["simulated_seconds"] = std::stod(fixed(s.SimulatedSeconds, 3));
      json["timed_out"] = s.TimedOut;
      // What the ads did (all nought with --no-ads).
      const ZandrelSDKSlim::AdsTally* ads = session.handles().Ads.Tally.Get();
      nlohmann::ordered_json adsJson;
      // Without a tally the keys are still written, as 0, so the JSON has the same shape either
      // way.
      adsJson["interstitials_shown"] = ads != nullptr ? ads->InterstitialsShown : 0;
      adsJson["rewarded_videos_shown"] = ads != nullptr ? ads->RewardedVideosShown : 0;
      adsJson["rewarded_videos_rewarded"] = ads != nullptr ? ads->RewardedVideosRewarded : 0;
      adsJson["banners_shown"] = ads != nullptr ? ads->BannersShown : 0;
      adsJson["coins_from_videos"] = ads != nullptr ? ads->CoinsFromVideos : 0;
      json["ads"] = adsJson;
      out << json.dump(2) << "\n";
    } else {
      std::ostringstream places;
      for (size_t i = 0; i < t.Places.size(); ++i) places << (i ? ", " : "") << t.Places[i];
      out << "Simulated " << t.Tournaments << " tournament" << (t.Tournaments == 1 ? "" : "s")
          << " (seed " << i_Options.Session.Seed << ", skill " << fixed(i_Options.Session.Skill, 2)
          << ")\n"
          << "  won:             " << t.Won << " of " << t.Tournaments << "\n"
          << "  places:          " << (t.Places.empty() ? "-" : places.str()) << "\n"
          << "  rounds played:   " << t.Rounds << "\n";
      for (const auto& [type, tally] : t.MiniGames) {
        // Pads the name and its colon to 15 columns: 10 characters get 5 spaces. A longer name
        // gets one space, and testing the size first keeps the unsigned subtraction from wrapping.
        const std::string name = ZR::Game::Content::TournamentCommentator::MiniGameName(type) + ":";
        out << "    " << name << std::string(name.size() < 15 ? 15 - name.size() : 1, ' ')
            << tally.Rounds << " round" << (tally.Rounds == 1 ? "" : "s") << ", " << tally.Won
            << " won\n";
      }
      out << "  strokes:         " << t.StrokesAccepted << " accepted, " << t.StrokesRejected
          << " rejected\n"
          << "  simulated time:  " << fixed(s.SimulatedSeconds, 1) << " s (" << s.Frames
          << " frames)\n";
      if (s.TimedOut) out << "  stopped: a tournament did not end within an hour of game time\n";
    }
    // 120 simulated seconds in 0.5 s of wall time print as 240x; a wall time of zero prints 0x
    // instead of dividing by it.
    err << "wall time: " << fixed(s.WallSeconds, 3) << " s ("
        << fixed(s.WallSeconds > 0 ? s.SimulatedSeconds / s.WallSeconds : 0.0, 0)
        << "x real time)\n";
    // A timeout changes the exit code only after the summary has been printed in full.
    return s.TimedOut ? 1 : 0;
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace GlyphGauntlet
