// The headless game session.
#include "app/HeadlessSession.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace GlyphGauntlet {

// Plays whole tournaments by running the session's world until the commentator's tally shows one
// more finished. The constructor builds the scene with the default play settings, so a demo player
// plays and a commentator exists to count. Play can be called again: it carries on in the same
// world, with the tally still growing.
HeadlessSession::HeadlessSession(const SessionOptions& i_Options)
    : m_Session(i_Options, SessionWorld::Play{}) {}

HeadlessSession::~HeadlessSession() = default;

SessionSummary HeadlessSession::Play(int i_Tournaments, double i_LimitSeconds) {
  SessionSummary summary;
  const auto wallStart = std::chrono::steady_clock::now();
  const double simStart = Engine::Time::timeAsDouble();
  auto* commentator = handles().Commentator.Get();
  // The tally is cumulative, so the goal is too: with 2 tournaments already over, Play(3) runs
  // until it reads 5.
  const int target =
      (commentator != nullptr ? commentator->GetTally().Tournaments : 0) + i_Tournaments;
  // The limit becomes a frame budget that each tournament gets afresh: 3600 s at 60 frames a
  // second is 216000 frames.
  const int framesPerTournament = static_cast<int>(i_LimitSeconds * SessionWorld::kFrameRate);
  while (commentator != nullptr && commentator->GetTally().Tournaments < target) {
    const int before = commentator->GetTally().Tournaments;
    const bool ended = world().RunUntil(
        [commentator, before] { return commentator->GetTally().Tournaments > before; },
        framesPerTournament);
    if (!ended) {
      summary.TimedOut = true;
      break;
    }
  }
  summary.Tally = commentator != nullptr ? commentator->GetTally()
                                         : ZR::Game::Content::TournamentCommentator::Tally{};
  summary.Frames = Engine::Time::frameCount();
  summary.SimulatedSeconds = Engine::Time::timeAsDouble() - simStart;
  summary.WallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return summary;
}

}  // namespace GlyphGauntlet
