// What every session of the game plays in, windowed or headless: the assets mounted and checked,
// the preferences opened, the random generator seeded and the whole scene built in a 60 Hz world
// of its own. The sessions differ only in who plays and how the frames are driven.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Subscription.h"
#include "game/content/GameScene.h"
#include "game/content/TournamentCommentator.h"

namespace Engine {
class AudioRecorder;
class World;
}  // namespace Engine

namespace GlyphGauntlet {

struct SessionOptions {
  std::filesystem::path AssetsRoot;
  // Where the preferences live; in memory (a new player every run) without one.
  std::optional<std::filesystem::path> DataDir;
  uint64_t Seed = 1;
  // The demo player's skill, where a demo player plays.
  float Skill = 0.75f;
  // Every line of the commentary; none without it.
  ZR::Game::Content::TournamentCommentator::Sink Commentary;
  // Where the session's mixed sound goes, rendered in game time (a WAV file); none without it.
  std::optional<std::filesystem::path> RecordAudio;
  // The ads: on or off, and the local ad network's fill rate and latency for this run.
  ZR::Game::Content::AdsContent::Options Ads;
};

class SessionWorld final {
 public:
  static constexpr int kFrameRate = 60;

  struct Play {
    // The demo player plays (with the session's skill); otherwise the player at the screen.
    bool Demo = true;
    // Verdicts a fixed frame after each lift, so a seed replays the same session.
    bool IsReplayable = true;
    // A commentator is made even without a sink, so a driver can count tournaments.
    bool CountTournaments = true;
  };

  // Loads and checks every asset and builds the scene. Throws Engine::AssetError for a bad asset.
  // A data folder that cannot be made or used is no error: the preferences stay in memory and
  // the commentary says that progress cannot be saved (Engine::PlayerPrefs::IsSaveFailing).
  SessionWorld(const SessionOptions& i_Options, const Play& i_Play);
  ~SessionWorld();
  SessionWorld(const SessionWorld&) = delete;
  SessionWorld& operator=(const SessionWorld&) = delete;

  Engine::World& world() { return *m_World; }
  const ZR::Game::Content::GameScene::Handles& handles() const { return m_Handles; }

 private:
  // Tells the commentary when the player's progress cannot be saved.
  Engine::Subscription m_SaveFailed;
  std::shared_ptr<Engine::AudioRecorder> m_Recorder;
  std::unique_ptr<Engine::World> m_World;
  ZR::Game::Content::GameScene::Handles m_Handles;
};

}  // namespace GlyphGauntlet
