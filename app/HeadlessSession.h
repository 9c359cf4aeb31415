// A game session without a window: the whole scene in a world of its own, played by the demo
// player at full speed (fixed 60 Hz frames, no sleeping), with the commentary going where the
// caller wants it. The default command and `sim` both run on this.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/content/GameScene.h"
#include "game/content/TournamentCommentator.h"

namespace Engine {
class World;
}

namespace GlyphGauntlet {

struct SessionOptions {
  std::filesystem::path AssetsRoot;
  // Where the preferences live; in memory (a new player every run) without one.
  std::optional<std::filesystem::path> DataDir;
  uint64_t Seed = 1;
  float Skill = 0.75f;
  // Every line of the commentary; none without it.
  ZR::Game::Content::TournamentCommentator::Sink Commentary;
};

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

  Engine::World& world() { return *m_World; }
  const ZR::Game::Content::GameScene::Handles& handles() const { return m_Handles; }

 private:
  std::unique_ptr<Engine::World> m_World;
  ZR::Game::Content::GameScene::Handles m_Handles;
};

}  // namespace GlyphGauntlet
