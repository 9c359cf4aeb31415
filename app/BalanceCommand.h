// `glyph-gauntlet balance`: how the game treats players of each skill over a career. A career is
// what a new player lives through from a fresh install: tournament after tournament with its own
// seed and preferences in memory, so the level rises as a player's does and the opponents' level
// factors follow it. Many careers per skill run in worker processes (the game keeps process-wide
// singletons and static events, so a career gets a process of its own: this same executable,
// started with an argument vector), their results are gathered in a fixed order and reduced to
// rates by tournament and by level, and a report folder gets the numbers as JSON and, drawn by
// scripts/balance-report, an HTML page with plots. The numbers depend only on the seed, the
// skills, the career length and the assets, never on how many workers ran them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SessionWorld.h"
#include "game/core/GameConstants.h"

namespace CLI {
class App;
}

namespace GlyphGauntlet {

struct BalanceOptions {
  std::filesystem::path AssetsRoot;
  // The seed every career's seed is derived from.
  uint64_t Seed = 1;
  std::vector<float> Skills{0.25f, 0.75f, 1.0f};
  int Careers = 20;      // per skill
  int Tournaments = 30;  // per career
  // The mini-games tournaments draw from; the assets' pool when empty.
  std::vector<ZR::Game::Data::GameConstants::eMiniGameType> Pool;
  // The numbers as JSON on standard output instead of the text summary.
  bool Json = false;
  std::filesystem::path OutDir = "balance-report";
  // Careers at once; every core when 0.
  int Workers = 0;
  // Before the run, this many careers alone on one worker, to measure the speed-up of all
  // workers against one in the same run (0: not measured).
  int SpeedupSample = 0;
  // The executable a worker runs (this one).
  std::filesystem::path Executable = "/proc/self/exe";
  // The script that draws report.html; next to the assets folder (../scripts) when not given.
  std::optional<std::filesystem::path> ReportScript;
  // A progress bar on `err` (for a terminal).
  bool Progress = false;
};

// One career, played in this process (what a worker does): one JSON object on `out`.
struct BalanceCareerOptions {
  std::filesystem::path AssetsRoot;
  uint64_t Seed = 1;
  float Skill = 0.75f;
  int Tournaments = 30;
  std::vector<ZR::Game::Data::GameConstants::eMiniGameType> Pool;
};

// Returns the exit code: 0; 1 when a career failed or a tournament never ended; 2 for bad
// options or a bad asset (the message on `err`).
int RunBalance(const BalanceOptions& i_Options, std::ostream& out, std::ostream& err);
int RunBalanceCareer(const BalanceCareerOptions& i_Options, std::ostream& out, std::ostream& err);

// The seed of career `i_Career` of skill `i_Skill` in a run seeded `i_Seed`: the same career
// whichever other skills the run holds.
uint64_t BalanceCareerSeed(uint64_t i_Seed, float i_Skill, int i_Career);

// The command on the command line: registers "balance" and its options, and runs it once the
// line is parsed with the session's assets folder and seed.
class BalanceCommandLine final {
 public:
  // `i_ReportScript`: where scripts/balance-report is expected (the source tree's).
  BalanceCommandLine(CLI::App& io_App, std::filesystem::path i_ReportScript);
  bool IsParsed() const;
  int Run(const SessionOptions& i_Session, std::ostream& out, std::ostream& err);

 private:
  CLI::App* m_Command = nullptr;
  BalanceOptions m_Options;
  std::string m_Skills = "0.25,0.75,1";
  std::string m_Pool;
  std::string m_OutDir = "balance-report";
  // The hidden worker mode: one career of this skill, seeded by the session's seed.
  std::optional<float> m_WorkerSkill;
};

}  // namespace GlyphGauntlet
