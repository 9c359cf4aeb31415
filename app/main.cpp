// glyph-gauntlet: the game's command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/EventsCommand.h"
#include "app/PlayCommand.h"
#include "app/RecognizeCommand.h"
#include "app/ShotsSession.h"
#include "app/SimCommand.h"
#include "app/WindowSession.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "frontend/HasDisplay.h"
#include "frontend/LeakSuppressions.h"

// In sanitizer builds the leak checker leaves the software GL driver's allocations alone.
extern "C" const char* __lsan_default_suppressions() { return Frontend::kLeakSuppressions; }

namespace {

// Turns the command line into one set of session options and hands control to a single command, or
// to the game itself in a window or headless when no command is given. Parsing fills local
// variables; the assets folder, data folder and ads switch are then folded into the session
// options, which are copied into the chosen command's own options. That copying makes the order
// matter: whatever a command needs must be set before its branch. The events command is dispatched
// before the assets are looked for, so it works without them.
std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  // The link names the running binary even when argv[0] is just a bare command name found through
  // PATH. Where the link cannot be read, argv[0] has to do.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : self;
}

// A number from 0 to 1. CLI::Range lets "nan" through (every comparison with it is false).
const CLI::Validator k_UnitInterval(
    [](std::string& i_Text) -> std::string {
      // To CLI11 an empty string means accepted and any other text is the error to show. "0.5"
      // passes; "1.5" parses but fails the upper bound; "abc" already fails the cast.
      float value = 0.0f;
      if (CLI::detail::lexical_cast(i_Text, value) && value >= 0.0f && value <= 1.0f) return {};
      return "Value " + i_Text + " is not a number from 0 to 1";
    },
    "FLOAT in [0 - 1]");

// Picks the stream the strokes come from and leaves the judging to RunRecognize. A folder or a
// file that cannot be opened ends with 2 before any stroke is judged.
int RecognizeFile(const GlyphGauntlet::RecognizeOptions& i_Options, const std::string& i_Input) {
  if (i_Input == "-") {
    const int code = GlyphGauntlet::RunRecognize(i_Options, std::cin, std::cout, std::cerr);
    // Standard input goes through stdio, which keeps its read errors to itself.
    if (code == 0 && std::ferror(stdin)) {
      std::cerr << "glyph-gauntlet: standard input could not be read to its end\n";
      return 1;
    }
    return code;
  }
  std::error_code ec;
  // Asked before opening, because on Linux a folder can open as a stream and fail only when read.
  // With the error code overload a missing path gives false instead of throwing, and is reported
  // by the open below.
  if (std::filesystem::is_directory(i_Input, ec)) {
    std::cerr << "glyph-gauntlet: " << i_Input << " is a folder, not a file of strokes\n";
    return 2;
  }
  std::ifstream file(i_Input, std::ios::binary);
  if (!file) {
    std::cerr << "glyph-gauntlet: cannot read " << i_Input << "\n";
    return 2;
  }
  return GlyphGauntlet::RunRecognize(i_Options, file, std::cout, std::cerr);
}

}  // namespace

// CLI11 keeps references to the variables bound here and writes them during parse, so they are
// declared in main and read only after it.
int main(int argc, char** argv) {
  CLI::App app{
      "Glyph Gauntlet: a knock-out tournament of mini-games played by drawing shapes.\n"
      "Without a command, the game opens in a window where there is a display; elsewhere one\n"
      "tournament is played by the demo player and told as it happens."};
  // At most one command; none at all is valid and starts the game.
  app.require_subcommand(0, 1);
  std::string assetsDir;
  app.add_option("--assets", assetsDir,
                 "folder of the game's assets (default: found next to the "
                 "executable or in the source tree)");
  // Left empty when the option is absent, which lets each command choose its own default below.
  std::optional<std::string> dataDir;
  app.add_option("--data-dir", dataDir,
                 "folder of the player's preferences (default: the user's data folder; `sim` "
                 "keeps them in memory unless given)");
  GlyphGauntlet::SessionOptions session;
  app.add_option("--seed", session.Seed, "seed of every random draw of the session")
      ->capture_default_str();
  app.add_option("--record-audio", session.RecordAudio,
                 "write what the session sounds like, mixed in game time, to this WAV file");
  app.add_option("--skill", session.Skill, "the demo player's skill, 0 (clumsy) to 1 (sure)")
      ->check(k_UnitInterval)
      ->capture_default_str();
  bool noAds = false;
  app.add_option("--ads-fill", session.Ads.FillRate,
                 "share of ad requests the local ad network fills, 0 to 1 (default: its asset)")
      ->check(k_UnitInterval);
  app.add_option("--ads-latency", session.Ads.LatencySeconds,
                 "seconds the local ad network takes to start and to load an ad (default: its "
                 "asset)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--no-ads", noAds, "no ads at all (no rewarded video is offered)");

  bool forceWindow = false;
  bool forceHeadless = false;
  bool demo = false;
  bool commentary = false;
  CLI::Option* windowFlag =
      app.add_flag("--window", forceWindow, "play in a window (fails without a display)");
  app.add_flag("--headless", forceHeadless,
               "play one tournament without a window, by the demo player, told as it happens")
      ->excludes(windowFlag);
  app.add_flag("--demo", demo, "in the window, the demo player plays instead of you");
  app.add_flag("--commentary", commentary, "in the window, the tournament told on the console");

  CLI::App* recognize = app.add_subcommand(
      "recognize", "judge strokes (JSON Lines from FILE or - for standard input) as the game does");
  // The session's options (--assets, --seed, --data-dir ...) may follow every command.
  recognize->fallthrough();
  std::string input = "-";
  recognize->add_option("input", input, "JSON Lines file, or - for standard input")->required();
  std::optional<int> level;
  recognize->add_option("--level", level,
                        "judge lines without \"types\" against what the game asks at this level");

  CLI::App* sim = app.add_subcommand(
      "sim", "play tournaments headless at full speed and summarize them (same seed, same output)");
  sim->fallthrough();
  GlyphGauntlet::SimOptions simOptions;
  sim->add_option("--tournaments", simOptions.Tournaments, "how many tournaments to play")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  sim->add_flag("--json", simOptions.Json, "the summary as JSON");
  sim->add_flag("--commentary", simOptions.Commentary, "tell every tournament before the summary");

  CLI::App* shots = app.add_subcommand(
      "shots", "play a tournament offscreen at full speed and save PNGs of its moments");
  shots->fallthrough();
  GlyphGauntlet::ShotsOptions shotsOptions;
  std::string shotsDir;
  shots->add_option("--out", shotsDir, "folder the PNGs are written to")->required();
  // Zero stands for "not given": the check accepts only positive numbers, so no typed value can be
  // mistaken for it.
  double every = 0.0;
  shots->add_option("--every", every, "also one shot every SECONDS of game time")
      ->check(CLI::PositiveNumber);

  CLI::App* events = app.add_subcommand(
      "events", "what the analytics services were told, from the local events store");
  events->fallthrough();
  GlyphGauntlet::EventsOptions eventsOptions;
  events->add_flag("--json", eventsOptions.Json,
                   "one JSON object per event (or the counts as JSON)");
  events->add_flag("--summary", eventsOptions.Summary, "counts per service and event");
  events->add_option("--since", eventsOptions.Since,
                     "only events at or after T (YYYY-MM-DD[THH:MM[:SS]] UTC, or epoch ms)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the help or the error message. Asking for help yields 0; CLI11's various error codes,
    // such as 106 for a missing required option, all become 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  if (*events) {
    eventsOptions.DataDir =
        dataDir ? std::filesystem::path(*dataDir)
                : std::filesystem::path(Engine::Application::DefaultPersistentDataPath());
    return GlyphGauntlet::RunEvents(eventsOptions, std::cout, std::cerr);
  }

  try {
    // Without --assets the first candidate is an empty path, which leaves the executable's
    // location and the source folder set at build time.
    session.AssetsRoot = Engine::Assets::FindRoot(
        {std::filesystem::path(assetsDir), ExecutablePath(argv[0]), GG_SOURCE_DIR});
  } catch (const Engine::AssetError& e) {
    std::cerr << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
  // Without --data-dir this stays unset, and recognize, sim and shots are dispatched in that
  // state.
  if (dataDir) session.DataDir = std::filesystem::path(*dataDir);
  session.Ads.Enabled = !noAds;

  if (*recognize) return RecognizeFile({session.AssetsRoot, level}, input);
  if (*sim) {
    simOptions.Session = session;
    return GlyphGauntlet::RunSim(simOptions, std::cout, std::cerr);
  }
  if (*shots) {
    // A new player every run unless a data folder is given: the shots show a first tournament.
    shotsOptions.Session = session;
    shotsOptions.OutDir = shotsDir;
    if (every > 0.0) shotsOptions.EverySeconds = every;
    return GlyphGauntlet::RunShots(shotsOptions, std::cout, std::cerr);
  }
  // Only the game itself, windowed or headless, gets this far. Filling in the default any earlier
  // would point sim and shots at the player's own data folder.
  if (!session.DataDir) {
    session.DataDir = std::filesystem::path(Engine::Application::DefaultPersistentDataPath());
  }
  // --window skips the display test, so a missing display shows up as RunWindow's error rather
  // than a quiet switch to headless. With neither flag the display decides; both together are
  // already refused by the parser.
  const bool windowed = forceWindow || (!forceHeadless && Frontend::HasDisplay());
  if (windowed) {
    GlyphGauntlet::WindowSessionOptions options;
    options.Demo = demo;
    if (commentary) {
      // std::endl flushes every line, so the commentary appears as it happens even when the output
      // is piped.
      session.Commentary = [](const std::string& i_Line) { std::cout << i_Line << std::endl; };
    }
    // Copied after the commentary is attached; a copy made earlier would lack the callback.
    options.Session = session;
    return GlyphGauntlet::RunWindow(options, std::cout, std::cerr);
  }
  return GlyphGauntlet::RunPlayHeadless(session, std::cout, std::cerr);
}
