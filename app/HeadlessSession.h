// A game session without a window: the whole scene in a world of its own, played by the demo
// player at full speed (fixed 60 Hz frames, no sleeping), with the commentary going where the
// caller wants it. The default command and `sim` both run on this.
#pragma once

#include <cstdint>

#include "app/SessionWorld.h"
#include "game/content/TournamentCommentator.h"

namespace GlyphGauntlet {

struct SessionSummary {
  ZR::Game::Content::TournamentCommentator::Tally Tally;
  uint64_t Frames = 0;
  double SimulatedSeconds = 0.0;
  double WallSeconds = 0.0;
  // A tournament ran past the time limit (the game did not reach an end).
  bool TimedOut = false;
};

class HeadlessSession final {
 public:
  // Loads and checks every asset and builds the scene. Throws Engine::AssetError for a bad asset.
  explicit HeadlessSession(const SessionOptions& i_Options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Plays until `i_Tournaments` more tournaments are over, or a tournament lasts longer than
  // `i_LimitSeconds` of game time.
  SessionSummary Play(int i_Tournaments, double i_LimitSeconds = 3600.0);

  Engine::World& world() { return m_Session.world(); }
  const ZR::Game::Content::GameScene::Handles& handles() const { return m_Session.handles(); }

 private:
  SessionWorld m_Session;
};

}  // namespace GlyphGauntlet
