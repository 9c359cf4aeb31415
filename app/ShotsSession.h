// Screenshots of a tournament: the demo player plays under the offscreen driver at full speed
// (simulated 60 Hz frames, no sleeping) and the frames of the moments a player sees are written
// as PNGs -- the welcome lobby, the search, the roulette, the countdown, the race, a stroke with
// its trail, the result and its coin flight, the qualification and its falls, the winner or the
// fail screen -- each caught by the game's own event for it, optionally one every few seconds of
// game time too. Only the saved frames are rendered, so a tournament takes seconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SessionWorld.h"
#include "engine/core/Subscription.h"
#include "frontend/FrontEnd.h"

namespace GlyphGauntlet {

struct ShotsOptions {
  SessionOptions Session;
  std::filesystem::path OutDir;
  // A shot every this many seconds of game time as well; none without it.
  std::optional<double> EverySeconds;
  // The tournament is given up after this much game time.
  double LimitSeconds = 3600.0;
  int Width = 720;
  int Height = 1280;
};

class ShotsSession final {
 public:
  struct Shot {
    std::string Moment;  // "roulette", "countdown", ... or "time" for the periodic ones
    std::filesystem::path File;
    double GameSeconds = 0.0;
  };

  struct Result {
    std::vector<Shot> Shots;
    bool TimedOut = false;
    std::string Error;  // empty when every shot was written
  };

  // Opens the offscreen front end, then builds the session. Throws Engine::AssetError for a bad
  // asset; a front end that cannot open is reported by Run.
  explicit ShotsSession(const ShotsOptions& i_Options);
  ~ShotsSession();
  ShotsSession(const ShotsSession&) = delete;
  ShotsSession& operator=(const ShotsSession&) = delete;

  // Plays one tournament, writing the shots as they come; each one is also told to `i_Told`
  // (when given) as it is written.
  Result Run(std::ostream* i_Told = nullptr);

  Engine::World& world() { return m_Session->world(); }

 private:
  struct Pending;
  struct Requests;

  // The game's events that mark the moments, heard from before the scene exists.
  void subscribe();

  ShotsOptions m_Options;
  // The ads' open listeners (interstitial, rewarded video), removed when the session ends.
  std::vector<uint64_t> m_AdListeners;
  Frontend::FrontEnd m_FrontEnd;
  std::string m_OpenError;
  std::unique_ptr<Requests> m_Requests;
  std::vector<Engine::Subscription> m_Subscriptions;
  std::unique_ptr<SessionWorld> m_Session;
};

// The `shots` command: exit code 0, 1 when the tournament did not end or a shot could not be
// written or rendered, 2 for a bad asset. One line per shot on `out`.
int RunShots(const ShotsOptions& i_Options, std::ostream& out, std::ostream& err);

}  // namespace GlyphGauntlet
