// Careers of the demo player, in worker processes, reduced to a balance report.
#include "app/BalanceCommand.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/HeadlessSession.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/EnumNames.h"
#include "game/content/MiniGameContents.h"
#include "game/content/TournamentCommentator.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/core/StorageManager.h"

// Plays many simulated careers per skill in separate processes and reduces them to rates, targets
// and timing figures. BalanceCommandLine turns the command line into options. With a worker skill
// set it plays one career through RunBalanceCareer and prints one JSON object; otherwise
// RunBalance probes the assets, builds a job list and has runJobs start this executable again for
// each job. The workers' JSON comes back over pipes into a results vector indexed by job, so the
// order in which workers finish does not affect the report. skillReport then reduces the results,
// and the numbers are written to disk before the report script is run on the folder.
extern char** environ;

namespace GlyphGauntlet {

namespace {

using Json = nlohmann::ordered_json;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;
using Tally = ZR::Game::Content::TournamentCommentator::Tally;

// Levels are grouped this many to a bucket in the report (a level is a round won and claimed).
constexpr int kLevelBucket = 5;
// Where "late in a career" is measured: the last tournaments up to this one.
constexpr int kLateTournament = 30;
// The window is inclusive at both ends: with 30 and 5 it covers tournaments 30 - 5 + 1 = 26 up to
// 30.
constexpr int kLateWindow = 5;

// Fixed-point text with the given number of decimals. The buffer holds 63 characters, and snprintf
// cuts longer text instead of overrunning it.
std::string fixed(double i_Value, int i_Digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", i_Digits, i_Value);
  return text;
}

// Rounds by printing and reading back, so the JSON shows short decimals: 2.0 / 3 with 4 digits
// becomes 0.6667.
double rounded(double i_Value, int i_Digits) { return std::stod(fixed(i_Value, i_Digits)); }

// Takes a share from 0 to 1, not a percentage: 0.256 gives "26%".
std::string percent(double i_Share) { return fixed(100.0 * i_Share, 0) + "%"; }

// Exact float text: a worker plays the very skill the parent asked for.
std::string floatText(float i_Value) {
  // Nine significant digits are enough for a float to survive the trip to text and back unchanged.
  // Fewer could hand the worker a slightly different skill.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(i_Value));
  return text;
}

// A value without a registered name becomes "?", so error messages and reports can still be
// printed.
std::string miniGameName(eMiniGameType i_Type) {
  return std::string(Engine::EnumToName(i_Type).value_or("?"));
}

// Joins the names with commas and no blanks, the form that split() and the --pool option read back
// in a worker. An empty pool gives an empty string.
std::string poolText(const std::vector<eMiniGameType>& i_Pool) {
  std::string text;
  for (eMiniGameType type : i_Pool) text += (text.empty() ? "" : ",") + miniGameName(type);
  return text;
}

// Scrambles 64 bits so that neighbouring inputs give unrelated outputs. Each step can be undone
// (an addition, an xor with a shifted copy, a multiplication by an odd number), so two different
// inputs never give the same result. Unsigned overflow wraps by definition, and the mixing relies
// on it.
uint64_t splitMix(uint64_t i_Value) {
  i_Value += 0x9E3779B97F4A7C15ull;
  i_Value = (i_Value ^ (i_Value >> 30)) * 0xBF58476D1CE4E5B9ull;
  i_Value = (i_Value ^ (i_Value >> 27)) * 0x94D049BB133111EBull;
  return i_Value ^ (i_Value >> 31);
}

// Counts the cores this process may run on, which can be fewer than the machine has when its
// affinity is restricted. If the mask cannot be read, hardware_concurrency() stands in; it may
// return 0, hence the lower bound of 1.
int coresAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// ---- One career, in this process --------------------------------------------------------------

Json tournamentRecord(const Tally& i_Before, const Tally& i_After, int i_Level) {
  // The tallies are running totals over the career, so one tournament is the difference between
  // two of them. If a mini-game stood at 5 rounds and 3 won before, and at 7 and 4 after, this
  // tournament had 2 rounds of it and 1 win.
  Json record;
  record["level"] = i_Level;
  // Places grows over the career, so its last entry belongs to the latest tournament. 0 marks that
  // no place was recorded.
  record["place"] = i_After.Places.empty() ? 0 : i_After.Places.back();
  record["won"] = i_After.Won > i_Before.Won;
  record["rounds"] = i_After.Rounds - i_Before.Rounds;
  int roundsWon = 0;
  Json miniGames = Json::object();
  for (const auto& [type, tally] : i_After.MiniGames) {
    // A mini-game met for the first time has no entry in the earlier tally and counts from zero.
    const auto before = i_Before.MiniGames.find(type);
    const int rounds =
        tally.Rounds - (before != i_Before.MiniGames.end() ? before->second.Rounds : 0);
    const int won = tally.Won - (before != i_Before.MiniGames.end() ? before->second.Won : 0);
    // The tally also holds mini-games from earlier tournaments; those not played in this one are
    // left out of the record.
    if (rounds == 0) continue;
    roundsWon += won;
    miniGames[miniGameName(type)] = {{"rounds", rounds}, {"won", won}};
  }
  // A knock-out: the player went through as many rounds as it won.
  record["rounds_won"] = roundsWon;
  record["mini_games"] = miniGames;
  record["strokes_accepted"] = i_After.StrokesAccepted - i_Before.StrokesAccepted;
  record["strokes_rejected"] = i_After.StrokesRejected - i_Before.StrokesRejected;
  return record;
}

// The pool a designer asked for replaces the assets' pool, and the opening order keeps only the
// pool's mini-games (it would otherwise force the others in). Done before the first draw.
void usePool(const std::vector<eMiniGameType>& i_Pool) {
  // An empty pool means the assets' own pool and opening order stay as loaded.
  if (i_Pool.empty()) return;
  ZR::Game::Data::GameConfig* config = ZR::Game::Data::GameConfig::Instance();
  if (config == nullptr) return;
  auto& miniGames = config->Settings.MiniGames;
  miniGames.MiniGames = i_Pool;
  auto& opening = miniGames.MiniGameSort.m_MiniGames;
  std::erase_if(opening, [&i_Pool](eMiniGameType i_Type) {
    return std::find(i_Pool.begin(), i_Pool.end(), i_Type) == i_Pool.end();
  });
}

// ---- Workers ----------------------------------------------------------------------------------

struct Job {
  size_t Skill = 0;  // index into the options' skills
  int Career = 0;
  uint64_t Seed = 0;
};

// One running process: its pid, the read end of its output pipe, the index of its job in the jobs
// vector, and the output collected so far. runJobs closes the descriptor and reaps the pid once
// the output ends.
struct Worker {
  pid_t Pid = -1;
  int Fd = -1;
  size_t Job = 0;
  std::string Out;
};

// Builds the command line that makes this executable play one job. --worker-skill is what switches
// the child to worker mode in BalanceCommandLine::Run. runJobs also prints these arguments when a
// career fails, so the printed command matches what was run.
std::vector<std::string> workerArguments(const BalanceOptions& i_Options, const Job& i_Job) {
  std::vector<std::string> args{i_Options.Executable.string(),
                                "--assets",
                                i_Options.AssetsRoot.string(),
                                "--seed",
                                std::to_string(i_Job.Seed),
                                "balance",
                                "--worker-skill",
                                floatText(i_Options.Skills[i_Job.Skill]),
                                "--tournaments",
                                std::to_string(i_Options.Tournaments)};
  // Without --pool the worker keeps the assets' pool, just as the parent would.
  if (!i_Options.Pool.empty()) {
    args.push_back("--pool");
    args.push_back(poolText(i_Options.Pool));
  }
  return args;
}

// Starts a process from an argument vector (no shell) with its standard output on a pipe.
bool spawn(const std::vector<std::string>& i_Args, Worker& o_Worker, std::string& o_Error) {
  int fds[2];
  // O_CLOEXEC closes the original pipe ends in the child when it starts its program, so workers do
  // not inherit the pipes of others. The copy made on standard output by dup2 does not carry the
  // flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    o_Error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  // The game's log would bury the progress bar; a failed career is named so it can be rerun.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // argv holds pointers into the strings of i_Args, which must stay unchanged until posix_spawn
  // returns. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (const std::string& arg : i_Args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns its error code directly instead of setting errno, which is why the message
  // below uses `code`. It does not search PATH, so the first argument must be a usable path.
  const int code = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end. While it stayed open, reading the pipe
  // would never reach end of file and the worker would never count as finished.
  close(fds[1]);
  if (code != 0) {
    close(fds[0]);
    o_Error = "cannot start " + i_Args[0] + ": " + std::strerror(code);
    return false;
  }
  // The worker is filled in only on success. From here the caller owns the read end and has to
  // reap the pid.
  o_Worker.Pid = pid;
  o_Worker.Fd = fds[0];
  o_Worker.Out.clear();
  return true;
}

// Waits for a process; its exit code, or -1 when it was killed.
int reap(pid_t i_Pid) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended; only that case is retried.
  while (waitpid(i_Pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Draws a one-line bar that is rewritten in place. A null stream turns it off, so callers need no
// check of their own. The clock starts when the object is made, so the estimate covers the sample
// run as well as the main run.
class Progress {
 public:
  Progress(std::ostream* i_Err, size_t i_Total) : m_Err(i_Err), m_Total(i_Total) {}
  void Show(size_t i_Done) {
    // A total of 0 would divide by zero below.
    if (m_Err == nullptr || m_Total == 0) return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    constexpr int kWidth = 30;
    // Integer division rounds down, so the bar is full only when the last career is done: 15 of 60
    // fills 30 * 15 / 60 = 7 cells.
    const int filled = static_cast<int>(kWidth * i_Done / m_Total);
    std::string eta = "";
    // The estimate assumes the remaining careers take the average time so far: 5 of 20 done in 10
    // s gives 2 s each and "30 s left". It is left out before the first result, when there is no
    // average yet, and at the end.
    if (i_Done > 0 && i_Done < m_Total) {
      eta = "  " + fixed(seconds / static_cast<double>(i_Done) * (m_Total - i_Done), 0) + " s left";
    }
    *m_Err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
           << i_Done << "/" << m_Total << " careers" << eta << "    " << std::flush;
  }
  void End() {
    if (m_Err != nullptr && m_Total > 0) *m_Err << "\n";
  }

 private:
  std::ostream* m_Err;
  size_t m_Total;
  std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

// Runs jobs [i_First, i_End) on at most `i_Workers` processes at once; every result lands at its
// job's place in `io_Results`. False (with the reason) when a worker failed.
bool runJobs(const BalanceOptions& i_Options, const std::vector<Job>& i_Jobs, size_t i_First,
             size_t i_End, int i_Workers, std::vector<Json>& io_Results, Progress& io_Progress,
             size_t& io_Done, std::string& o_Error, int& o_Code) {
  // Jobs are started in order but finish in any order. `next` is the first job not yet started,
  // and `running` holds those whose output is still open.
  std::vector<Worker> running;
  size_t next = i_First;
  bool failed = false;
  // After a worker or a start fails, no new job begins, but the loop goes on until the running
  // workers have ended and been reaped.
  while (!running.empty() || (next < i_End && !failed)) {
    while (!failed && next < i_End && static_cast<int>(running.size()) < i_Workers) {
      Worker worker;
      worker.Job = next;
      if (!spawn(workerArguments(i_Options, i_Jobs[next]), worker, o_Error)) {
        failed = true;
        o_Code = 1;
        break;
      }
      running.push_back(std::move(worker));
      ++next;
    }
    // Reached when the very first start fails. Polling an empty list with no time limit would
    // block forever.
    if (running.empty()) break;
    std::vector<pollfd> fds;
    // Rebuilt on each pass so that fds[i] describes running[i]; the loop below relies on the two
    // lists matching.
    for (const Worker& worker : running) fds.push_back({worker.Fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      // Interrupted by a signal before anything was ready; the next pass polls again.
      if (errno == EINTR) continue;
      o_Error = std::string("poll: ") + std::strerror(errno);
      o_Code = 1;
      failed = true;
      break;
    }
    // Goes from the back so that erasing entry i shifts only entries already handled, and the
    // lower indices still match fds.
    for (size_t i = running.size(); i-- > 0;) {
      // A worker that has closed its output may report POLLHUP without POLLIN. Testing only for
      // input would miss its end and spin. Pipes with nothing to report are skipped, since reading
      // them would block.
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      Worker& worker = running[i];
      char buffer[65536];
      const ssize_t n = read(worker.Fd, buffer, sizeof buffer);
      // Output may arrive in pieces. It is collected here and parsed only once the pipe has ended.
      if (n > 0) {
        worker.Out.append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(worker.Fd);
      // The pipe has ended, so the worker is finished or about to be, and this wait should be
      // short.
      const int code = reap(worker.Pid);
      const Job& job = i_Jobs[worker.Job];
      // With exceptions turned off, bad text gives a discarded value, which is not an object and
      // so fails the test below like any other bad result.
      Json result = Json::parse(worker.Out, nullptr, false);
      if (code != 0 || !result.is_object() || !result.contains("tournaments")) {
        // Only the first failure is reported; later ones must not overwrite its message or exit
        // code.
        if (!failed) {
          std::string line;
          for (const std::string& arg : workerArguments(i_Options, job)) line += " " + arg;
          o_Error = "the career of skill " + floatText(i_Options.Skills[job.Skill]) + " seeded " +
                    std::to_string(job.Seed) + " failed (worker exit code " + std::to_string(code) +
                    "); to see why, run it alone:" + line;
          // Exit code 2 (a bad option or asset) is passed on. Anything else becomes 1, including
          // -1 for a killed worker and 0 with unusable output.
          o_Code = code == 2 ? 2 : 1;
        }
        failed = true;
      } else {
        // Storing by job index rather than by finishing order keeps the report the same for any
        // number of workers.
        io_Results[worker.Job] = std::move(result);
        io_Progress.Show(++io_Done);
      }
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return !failed;
}

// ---- The report's numbers ---------------------------------------------------------------------

struct Rate {
  int Count = 0;
  int Won = 0;         // tournaments won
  int Qualified = 0;   // tournaments whose first round the player went through
  long Places = 0;     // sum of places
  long RoundsWon = 0;  // sum of rounds gone through
  // Takes one record made by tournamentRecord. The keys and their types must match that function,
  // because get<> throws on a wrong type.
  void Add(const Json& i_Tournament) {
    ++Count;
    Won += i_Tournament["won"].get<bool>() ? 1 : 0;
    Qualified += i_Tournament["rounds_won"].get<int>() > 0 ? 1 : 0;
    Places += i_Tournament["place"].get<int>();
    RoundsWon += i_Tournament["rounds_won"].get<int>();
  }
  double WinRate() const { return Count ? static_cast<double>(Won) / Count : 0.0; }
  double QualificationRate() const { return Count ? static_cast<double>(Qualified) / Count : 0.0; }
  // Shares run from 0 to 1. With no tournaments the shares and averages are 0, so "tournaments"
  // has to be read alongside them to tell "none" from "never won".
  Json ToJson() const {
    return {{"tournaments", Count},
            {"win_rate", rounded(WinRate(), 4)},
            {"qualification_rate", rounded(QualificationRate(), 4)},
            {"average_place", rounded(Count ? static_cast<double>(Places) / Count : 0.0, 3)},
            {"rounds_survived", rounded(Count ? static_cast<double>(RoundsWon) / Count : 0.0, 3)}};
  }
};

// A target of the shipped tables: what a change must not break.
Json target(const std::string& i_What, double i_Value, double i_AtLeast, bool i_Measured) {
  Json json;
  json["what"] = i_What;
  json["at_least"] = i_AtLeast;
  // `met` is judged on the exact value, before rounding: 0.59996 against 0.6 is shown as 0.6 but
  // is not met. Null in both fields means not measured, and printSummary tests `value` for it.
  if (i_Measured) {
    json["value"] = rounded(i_Value, 4);
    json["met"] = i_Value >= i_AtLeast;
  } else {
    json["value"] = nullptr;
    json["met"] = nullptr;
  }
  return json;
}

// Reduces one skill's careers to its part of the report. Each tournament is counted three times
// over: by its position in the career, by its level bucket and in the overall rate. i_Careers
// points into the caller's results, which must stay in place during the call.
Json skillReport(float i_Skill, const std::vector<const Json*>& i_Careers, int i_Tournaments) {
  std::vector<Rate> byIndex(static_cast<size_t>(i_Tournaments));
  std::map<int, Rate> byLevel;
  std::map<std::string, std::pair<int, int>> miniGames;
  Rate all;
  long accepted = 0;
  long rejected = 0;
  int timedOut = 0;
  for (const Json* career : i_Careers) {
    const Json& tournaments = (*career)["tournaments"];
    // A career that timed out holds fewer tournaments than asked for, so later positions may count
    // fewer careers than earlier ones.
    for (size_t i = 0; i < tournaments.size() && i < byIndex.size(); ++i) {
      const Json& t = tournaments[i];
      byIndex[i].Add(t);
      const int level = t["level"].get<int>();
      // The key is the first level of the bucket. Level 7 gives (7 - 1) / 5 * 5 + 1 = 6, reported
      // below as levels 6 to 10. A record without a known level holds 0 and is raised to 1, so it
      // lands in the first bucket.
      byLevel[(std::max(level, 1) - 1) / kLevelBucket * kLevelBucket + 1].Add(t);
      all.Add(t);
      for (const auto& [name, tally] : t["mini_games"].items()) {
        miniGames[name].first += tally["rounds"].get<int>();
        miniGames[name].second += tally["won"].get<int>();
      }
      accepted += t["strokes_accepted"].get<int>();
      rejected += t["strokes_rejected"].get<int>();
    }
    timedOut += (*career)["timed_out"].get<bool>() ? 1 : 0;
  }
  // Adds up the counts of tournaments i_From to i_To, numbered from 1 and both included. Adding
  // counts rather than averaging rates gives each tournament the same weight. Positions past the
  // career length are ignored.
  auto window = [&byIndex](int i_From, int i_To) {
    Rate sum;
    for (int i = i_From; i <= i_To && i <= static_cast<int>(byIndex.size()); ++i) {
      const Rate& r = byIndex[static_cast<size_t>(i - 1)];
      sum.Count += r.Count;
      sum.Won += r.Won;
      sum.Qualified += r.Qualified;
      sum.Places += r.Places;
      sum.RoundsWon += r.RoundsWon;
    }
    return sum;
  };

  Json json;
  json["skill"] = rounded(i_Skill, 3);
  json["careers"] = i_Careers.size();
  json["careers_timed_out"] = timedOut;
  json["overall"] = all.ToJson();
  Json indexRows = Json::array();
  for (size_t i = 0; i < byIndex.size(); ++i) {
    Json row = byIndex[i].ToJson();
    row["tournament"] = i + 1;
    indexRows.push_back(row);
  }
  json["by_tournament"] = indexRows;
  Json levelRows = Json::array();
  // The map is sorted by its key, so the rows come out in rising level order.
  for (const auto& [level, rate] : byLevel) {
    Json row = rate.ToJson();
    row["levels"] = {level, level + kLevelBucket - 1};
    levelRows.push_back(row);
  }
  json["by_level"] = levelRows;
  Json games = Json::object();
  for (const auto& [name, tally] : miniGames) {
    games[name] = {{"rounds", tally.first},
                   {"won", tally.second},
                   {"win_rate", rounded(tally.first ? double(tally.second) / tally.first : 0, 4)}};
  }
  json["mini_games"] = games;
  json["strokes"] = {
      {"accepted", accepted},
      {"rejected", rejected},
      {"rejected_share",
       rounded(accepted + rejected ? double(rejected) / (accepted + rejected) : 0, 4)}};

  // The shipped tables' targets, for the skills they speak of.
  Json targets = Json::array();
  const Rate first3 = window(1, 3);
  const Rate first5 = window(1, 5);
  const Rate late = window(kLateTournament - kLateWindow + 1, kLateTournament);
  // The late window counts only when careers are long enough to reach its end. With 28
  // tournaments, positions 26 to 28 exist but the target is still reported as not measured.
  const bool hasLate = i_Tournaments >= kLateTournament && late.Count > 0;
  const std::string lateText = "wins in tournaments " +
                               std::to_string(kLateTournament - kLateWindow + 1) + "-" +
                               std::to_string(kLateTournament);
  // Compares skills in whole thousandths to avoid testing floats for equality: 0.75 becomes 750.
  // Skills other than 750, 1000 and 250 get an empty target list.
  const int skillPerMille = static_cast<int>(std::lround(i_Skill * 1000.0f));
  if (skillPerMille == 750) {
    targets.push_back(target("wins in tournaments 1-3", first3.WinRate(), 0.6, first3.Count > 0));
    targets.push_back(target(lateText, late.WinRate(), 0.2, hasLate));
  } else if (skillPerMille == 1000) {
    targets.push_back(target(lateText, late.WinRate(), 0.8, hasLate));
  } else if (skillPerMille == 250) {
    targets.push_back(target("goes through round 1 in tournaments 1-5", first5.QualificationRate(),
                             0.5, first5.Count > 0));
  }
  json["targets"] = targets;
  return json;
}

// ---- The report folder ------------------------------------------------------------------------

std::optional<std::filesystem::path> reportScript(const BalanceOptions& i_Options) {
  std::vector<std::filesystem::path> candidates;
  // A path given in the options is tried first, then the scripts folder beside the assets folder:
  // assets in /x/assets leads to /x/scripts/balance-report.
  if (i_Options.ReportScript) candidates.push_back(*i_Options.ReportScript);
  candidates.push_back(i_Options.AssetsRoot.parent_path() / "scripts" / "balance-report");
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // The error_code form keeps a missing or unreadable path from throwing; such a candidate is
    // simply passed over.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

// Runs the report script on the folder; its exit code (-1 when it could not start).
int drawReport(const std::filesystem::path& i_Script, const std::filesystem::path& i_Dir) {
  const std::vector<std::string> args{i_Script.string(), i_Dir.string()};
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // What it prints goes to standard error: standard output holds the command's own answer.
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = -1;
  const int code = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Blocks until the script ends. -1 also covers a script that was killed by a signal, because
  // reap() gives that value.
  return code != 0 ? -1 : reap(pid);
}

bool writeFile(const std::filesystem::path& i_Path, const std::string& i_Text) {
  std::ofstream file(i_Path, std::ios::binary | std::ios::trunc);
  file << i_Text;
  // Closing flushes the buffer, so a full disk shows up in the check that follows. A failed open
  // also leaves the stream in the failed state.
  file.close();
  return !file.fail();
}

// Prints from the finished report rather than from the raw results, so the text and the JSON show
// the same numbers. Renaming a key in skillReport or RunBalance means changing it here as well.
void printSummary(const Json& i_Report, std::ostream& out) {
  const Json& run = i_Report["run"];
  out << "Balance: " << run["careers_per_skill"].get<int>() << " careers of "
      << run["tournaments_per_career"].get<int>() << " tournaments per skill (seed "
      << run["seed"].get<uint64_t>() << ", pool " << run["pool"].get<std::string>() << ")\n";
  for (const Json& skill : i_Report["skills"]) {
    const Json& overall = skill["overall"];
    out << "  skill " << fixed(skill["skill"].get<double>(), 2) << ": won "
        << percent(overall["win_rate"].get<double>()) << " of tournaments, round 1 gone through "
        << percent(overall["qualification_rate"].get<double>()) << ", average place "
        << fixed(overall["average_place"].get<double>(), 1) << ", strokes rejected "
        << percent(skill["strokes"]["rejected_share"].get<double>()) << "\n";
    out << "    round wins:";
    for (const auto& [name, game] : skill["mini_games"].items()) {
      out << " " << name << " " << percent(game["win_rate"].get<double>()) << " of "
          << game["rounds"].get<int>();
    }
    out << "\n";
    for (const Json& t : skill["targets"]) {
      out << "    target: " << t["what"].get<std::string>() << " at least "
          << percent(t["at_least"].get<double>()) << ": ";
      if (t["value"].is_null()) {
        out << "not measured (the careers are too short)\n";
      } else {
        out << percent(t["value"].get<double>()) << (t["met"].get<bool>() ? ", met" : ", MISSED")
            << "\n";
      }
    }
  }
}

// Cuts at commas, trims blanks and tabs and drops empty parts: "a, b,," gives "a" and "b".
std::vector<std::string> split(const std::string& i_Text) {
  std::vector<std::string> parts;
  std::stringstream stream(i_Text);
  std::string part;
  while (std::getline(stream, part, ',')) {
    // For a part made only of blanks the search finds nothing and the erase clears the whole part.
    // The next line then computes npos + 1, which wraps to 0, and erases nothing more.
    part.erase(0, part.find_first_not_of(" \t"));
    part.erase(part.find_last_not_of(" \t") + 1);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

// Mixes the seed, then the skill in thousandths (0.25 becomes 250), then the career number,
// scrambling after each step so that swapping values between them does not give the same seed.
// Skills that round to the same thousandth share their seeds. Changing this changes the results of
// existing seeds.
uint64_t BalanceCareerSeed(uint64_t i_Seed, float i_Skill, int i_Career) {
  const auto skill = static_cast<uint64_t>(std::lround(std::clamp(i_Skill, 0.0f, 1.0f) * 1000.0f));
  return splitMix(splitMix(splitMix(i_Seed) ^ skill) ^ static_cast<uint64_t>(i_Career));
}

int RunBalanceCareer(const BalanceCareerOptions& i_Options, std::ostream& out, std::ostream& err) {
  try {
    SessionOptions options;
    options.AssetsRoot = i_Options.AssetsRoot;
    options.Seed = i_Options.Seed;
    options.Skill = i_Options.Skill;
    HeadlessSession session(options);
    // Must follow the session's construction: usePool quietly does nothing while there is no
    // GameConfig instance.
    usePool(i_Options.Pool);
    // The level a tournament is played at: the player's level when its first round starts.
    std::optional<int> level;
    // The callback writes to `level` by reference. `level` is declared first and therefore
    // outlives this subscription object.
    const Engine::Subscription started =
        ZandrelSDKSlim::GameManagerBase::OnLevelStarted.Subscribe([&level] {
          // Only the first start after a reset is kept, so later rounds of the same tournament do
          // not overwrite the level.
          if (!level && !ZR::Game::Managers::StorageManager::IsInstanceNull()) {
            level = ZR::Game::Managers::StorageManager::Instance().CurrentLevel();
          }
        });
    Json tournaments = Json::array();
    bool timedOut = false;
    double simulated = 0.0;
    // The starting point for the first difference; without a commentator it is an empty tally.
    Tally before =
        session.handles().Commentator ? session.handles().Commentator->GetTally() : Tally{};
    for (int i = 0; i < i_Options.Tournaments; ++i) {
      level.reset();
      // Tournaments are played one per call so that the tally can be compared between them.
      const SessionSummary summary = session.Play(1);
      simulated += summary.SimulatedSeconds;
      // The unfinished tournament is not recorded, though its simulated time is counted above, and
      // the career stops here.
      if (summary.TimedOut) {
        timedOut = true;
        break;
      }
      tournaments.push_back(tournamentRecord(before, summary.Tally, level.value_or(0)));
      before = summary.Tally;
    }
    Json json;
    json["seed"] = i_Options.Seed;
    json["skill"] = i_Options.Skill;
    json["timed_out"] = timedOut;
    json["simulated_seconds"] = rounded(simulated, 3);
    json["tournaments"] = tournaments;
    out << json.dump() << "\n";
    // A timed-out career still returns 0, because runJobs treats any other code as a failed worker
    // and would drop the result. The parent reads `timed_out` from the JSON instead.
    return 0;
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
}

int RunBalance(const BalanceOptions& i_Options, std::ostream& out, std::ostream& err) {
  if (i_Options.Skills.empty() || i_Options.Careers < 1 || i_Options.Tournaments < 1) {
    err << "glyph-gauntlet: balance needs at least one skill, one career and one tournament\n";
    return 2;
  }
  // A broken asset or pool is told once, here, rather than by every worker.
  try {
    SessionOptions probeOptions;
    probeOptions.AssetsRoot = i_Options.AssetsRoot;
    HeadlessSession probe(probeOptions);
    const auto contents = ZR::Game::Content::MiniGameContents::Load(Engine::Assets::Main());
    for (eMiniGameType type : i_Options.Pool) {
      if (contents.Find(type) == nullptr) {
        err << "glyph-gauntlet: --pool: the mini-game " << miniGameName(type)
            << " is not built (no content to play)\n";
        return 2;
      }
    }
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
  std::error_code ec;
  // The folder is made before any career is played, so an unusable path costs no playing time. A
  // folder that already exists is not an error.
  std::filesystem::create_directories(i_Options.OutDir, ec);
  if (ec || !std::filesystem::is_directory(i_Options.OutDir, ec)) {
    err << "glyph-gauntlet: cannot make the report folder " << i_Options.OutDir.string() << "\n";
    return 2;
  }
  // This copy is only for the report's "pool" field. Workers are given i_Options.Pool, which stays
  // empty when the assets' pool is used.
  std::vector<eMiniGameType> pool = i_Options.Pool;
  if (pool.empty() && ZR::Game::Data::GameConfig::Instance() != nullptr) {
    pool = ZR::Game::Data::GameConfig::Instance()->Settings.MiniGames.MiniGames;
  }

  // Skills interleaved, so any first stretch of the jobs (the speed-up sample) holds them all.
  std::vector<Job> jobs;
  for (int career = 0; career < i_Options.Careers; ++career) {
    for (size_t skill = 0; skill < i_Options.Skills.size(); ++skill) {
      // A job's index is career * number of skills + skill. With 3 skills, jobs 0 to 2 are career
      // 0 of each skill and job 3 is career 1 of the first skill.
      jobs.push_back(
          {skill, career, BalanceCareerSeed(i_Options.Seed, i_Options.Skills[skill], career)});
    }
  }
  const int workers = i_Options.Workers > 0 ? i_Options.Workers : coresAvailable();
  std::vector<Json> results(jobs.size());
  Progress progress(i_Options.Progress ? &err : nullptr, jobs.size());
  size_t done = 0;
  std::string error;
  int code = 0;
  using Clock = std::chrono::steady_clock;
  // Kept between 0 and the number of jobs, so the two ranges below cover each job exactly once.
  const size_t sample =
      std::min(jobs.size(), static_cast<size_t>(std::max(i_Options.SpeedupSample, 0)));
  progress.Show(0);
  const auto sampleStart = Clock::now();
  // The sample's careers are real jobs and count in the report; they are only played one at a
  // time. With a sample of 0 this returns true at once. `done` is carried into the second call so
  // the bar goes on from there.
  bool ok = runJobs(i_Options, jobs, 0, sample, 1, results, progress, done, error, code);
  const double sampleSeconds = std::chrono::duration<double>(Clock::now() - sampleStart).count();
  const auto mainStart = Clock::now();
  if (ok)
    ok = runJobs(i_Options, jobs, sample, jobs.size(), workers, results, progress, done, error,
                 code);
  const double mainSeconds = std::chrono::duration<double>(Clock::now() - mainStart).count();
  progress.End();
  if (!ok) {
    err << "glyph-gauntlet: " << error << "\n";
    return code != 0 ? code : 1;
  }

  Json report;
  report["run"] = {{"seed", i_Options.Seed},
                   {"careers_per_skill", i_Options.Careers},
                   {"tournaments_per_career", i_Options.Tournaments},
                   {"pool", poolText(pool)},
                   {"level_bucket", kLevelBucket}};
  Json skills = Json::array();
  bool timedOut = false;
  for (size_t s = 0; s < i_Options.Skills.size(); ++s) {
    std::vector<const Json*> careers;
    for (size_t j = 0; j < jobs.size(); ++j) {
      // Grouped by index, not by skill value, so a skill listed twice gets two separate entries.
      // The pointers stay valid because `results` is not resized after this point.
      if (jobs[j].Skill == s) careers.push_back(&results[j]);
    }
    Json skill = skillReport(i_Options.Skills[s], careers, i_Options.Tournaments);
    timedOut = timedOut || skill["careers_timed_out"].get<int>() > 0;
    skills.push_back(std::move(skill));
  }
  report["skills"] = skills;
  // How fast it went: machine-dependent, so apart from the numbers above.
  auto simulatedOf = [&results](size_t i_From, size_t i_To) {
    double seconds = 0.0;
    for (size_t j = i_From; j < i_To; ++j) seconds += results[j]["simulated_seconds"].get<double>();
    return seconds;
  };
  Json performance;
  performance["workers"] = workers;
  performance["careers"] = jobs.size() - sample;
  performance["wall_seconds"] = rounded(mainSeconds, 3);
  // Measures simulated time per real second, so careers of different lengths weigh by how much was
  // played. The sample is left out here and has its own figures below.
  const double mainRate = mainSeconds > 0 ? simulatedOf(sample, jobs.size()) / mainSeconds : 0.0;
  performance["simulated_seconds_per_second"] = rounded(mainRate, 1);
  performance["careers_per_second"] =
      rounded(mainSeconds > 0 ? static_cast<double>(jobs.size() - sample) / mainSeconds : 0.0, 3);
  if (sample > 0) {
    const double oneRate = sampleSeconds > 0 ? simulatedOf(0, sample) / sampleSeconds : 0.0;
    performance["one_worker"] = {{"careers", sample},
                                 {"wall_seconds", rounded(sampleSeconds, 3)},
                                 {"simulated_seconds_per_second", rounded(oneRate, 1)}};
    // How many times faster the main run went than one worker: 80 simulated seconds per second
    // against 10 gives 8.
    performance["speedup"] = rounded(oneRate > 0 ? mainRate / oneRate : 0.0, 2);
  }
  report["performance"] = performance;

  std::string careersText;
  for (size_t j = 0; j < jobs.size(); ++j) {
    Json line = results[j];
    // A worker knows only its seed and skill, so the career number is added here from the job. The
    // lines follow job order, not finishing order.
    line["career"] = jobs[j].Career;
    careersText += line.dump() + "\n";
  }
  const std::filesystem::path numbers = i_Options.OutDir / "balance.json";
  if (!writeFile(numbers, report.dump(2) + "\n") ||
      !writeFile(i_Options.OutDir / "careers.jsonl", careersText)) {
    err << "glyph-gauntlet: cannot write the report into " << i_Options.OutDir.string() << "\n";
    return 1;
  }

  if (i_Options.Json) {
    out << report.dump(2) << "\n";
  } else {
    printSummary(report, out);
  }
  // The numbers are already on disk, so a missing or failing script is only reported on `err` and
  // does not change the exit code.
  if (const auto script = reportScript(i_Options)) {
    const int drawn = drawReport(*script, i_Options.OutDir);
    if (drawn == 0) {
      err << "report: " << (i_Options.OutDir / "report.html").string() << "\n";
    } else {
      err << "glyph-gauntlet: the report script " << script->string() << " failed (exit code "
          << drawn << "); the numbers are in " << numbers.string() << "\n";
    }
  } else {
    err << "glyph-gauntlet: no report drawn: scripts/balance-report was not found next to the "
           "assets folder; the numbers are in "
        << numbers.string() << "\n";
  }
  // Covers the main run only; time spent on the sample is not included.
  err << "wall time: " << fixed(mainSeconds, 1) << " s on " << workers << " workers";
  if (sample > 0) {
    err << "; " << performance["speedup"].get<double>() << "x one worker (" << sample
        << " careers alone)";
  }
  err << "\n";
  // The report is complete at this point, but a career that timed out still makes the command
  // return 1.
  return timedOut ? 1 : 0;
}

// The options are bound by reference to this object's members, and CLI11 writes into them while
// parsing. The object must therefore stay alive and in the same place until parsing is done.
BalanceCommandLine::BalanceCommandLine(CLI::App& io_App, std::filesystem::path i_ReportScript) {
  m_Options.ReportScript = std::move(i_ReportScript);
  m_Command = io_App.add_subcommand(
      "balance",
      "play many careers per skill from a fresh install on every core and report how the game "
      "treats each skill (win and qualification rates by tournament and level)");
  // The session's options (--assets, --seed) may follow the command.
  m_Command->fallthrough();
  m_Command->add_option("--skills", m_Skills, "the demo player's skills, comma-separated (0 to 1)")
      ->capture_default_str();
  m_Command->add_option("--careers", m_Options.Careers, "careers per skill")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  m_Command->add_option("--tournaments", m_Options.Tournaments, "tournaments per career")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  m_Command->add_option("--pool", m_Pool,
                        "the mini-games tournaments draw from, comma-separated (Running, "
                        "PistolDuel, ...; default: the assets' pool)");
  m_Command->add_flag("--json", m_Options.Json, "the numbers as JSON on standard output");
  m_Command->add_option("--out", m_OutDir, "the report's folder")->capture_default_str();
  // The check rejects 0 on the command line, but the default of 0 remains when the option is
  // absent and means one worker per available core.
  m_Command->add_option("--workers", m_Options.Workers, "careers at once (default: every core)")
      ->check(CLI::PositiveNumber);
  m_Command
      ->add_option("--speedup-sample", m_Options.SpeedupSample,
                   "first play this many careers on one worker, to measure the speed-up")
      ->check(CLI::NonNegativeNumber);
  // A worker's own options: one career, its output one JSON object.
  m_Command->add_option("--worker-skill", m_WorkerSkill)->group("");
}

bool BalanceCommandLine::IsParsed() const { return m_Command != nullptr && m_Command->parsed(); }

int BalanceCommandLine::Run(const SessionOptions& i_Session, std::ostream& out, std::ostream& err) {
  std::vector<eMiniGameType> pool;
  // The pool is read before the modes part because a worker receives it in the same text form.
  for (const std::string& name : split(m_Pool)) {
    const auto type = Engine::EnumFromName<eMiniGameType>(name);
    if (!type) {
      err << "glyph-gauntlet: --pool: " << name << " is not a mini-game\n";
      return 2;
    }
    pool.push_back(*type);
  }
  // Worker mode leaves before --skills is read; the seed it uses is already the career's own,
  // derived by the parent.
  if (m_WorkerSkill) {
    return RunBalanceCareer(
        {i_Session.AssetsRoot, i_Session.Seed, *m_WorkerSkill, m_Options.Tournaments, pool}, out,
        err);
  }
  // Removes the built-in default skills, which would otherwise stay in front of the parsed ones.
  // If the text holds no skill at all, the list stays empty and RunBalance refuses it.
  m_Options.Skills.clear();
  for (const std::string& text : split(m_Skills)) {
    float skill = -1.0f;
    // Written as a negated range test so that NaN is rejected too, since any comparison with it is
    // false. Both "1.5" and "abc" end here.
    if (!CLI::detail::lexical_cast(text, skill) || !(skill >= 0.0f && skill <= 1.0f)) {
      err << "glyph-gauntlet: --skills: " << text << " is not a number from 0 to 1\n";
      return 2;
    }
    m_Options.Skills.push_back(skill);
  }
  m_Options.AssetsRoot = i_Session.AssetsRoot;
  m_Options.Seed = i_Session.Seed;
  m_Options.Pool = pool;
  m_Options.OutDir = m_OutDir;
  // The bar rewrites its line with carriage returns, which would clutter a log file, so it is
  // shown only when standard error is a terminal.
  m_Options.Progress = isatty(STDERR_FILENO) == 1;
  return RunBalance(m_Options, out, err);
}

}  // namespace GlyphGauntlet
