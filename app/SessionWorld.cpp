// The session's world and scene.
#include "app/SessionWorld.h"

#include <string>
#include <system_error>

#include "app/EventsCommand.h"
#include "engine/analytics/EventStore.h"
#include "engine/analytics/IAnalyticsSink.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/ConfigAssets.h"
#include "game/core/SoundClips.h"

namespace GlyphGauntlet {

// The order of the steps matters: assets are mounted before Main() is used, and the preferences,
// events sink and random seed are settled before the scene is built. The recorder comes last
// because it attaches to the finished world.
SessionWorld::SessionWorld(const SessionOptions& i_Options, const Play& i_Play) {
  Engine::Assets::Mount(i_Options.AssetsRoot);
  const Engine::Assets& assets = Engine::Assets::Main();
  ZR::Game::Data::ConfigAssets::LoadAll(assets);
  ZR::Game::Data::SoundClips::Load(assets);
  const ZR::Game::Content::GameScene scene(assets);
  if (i_Options.DataDir) {
    // Subscribed before the preferences are opened, so a failure reported while opening already
    // reaches the commentary.
    m_SaveFailed = Engine::PlayerPrefs::SaveFailedListeners.Subscribe(
        [sink = i_Options.Commentary](const std::string& i_Reason) {
          // The sink is a copy held by the listener, so it does not depend on the caller's options
          // staying alive; it may be empty.
          if (sink) sink("Progress cannot be saved (" + i_Reason + "); it is kept for this run.");
        });
    // The store says so when it cannot use the folder; that is no reason to stop the game.
    std::error_code ec;
    std::filesystem::create_directories(*i_Options.DataDir, ec);
    Engine::Application::SetPersistentDataPath(i_Options.DataDir->string());
    Engine::PlayerPrefs::Open(*i_Options.DataDir / "prefs.sqlite");
    // What the analytics services are told goes to the events store beside the preferences.
    Engine::Analytics::IAnalyticsSink::SetCurrent(
        std::make_shared<Engine::Analytics::EventStore>(*i_Options.DataDir / kEventsFileName));
  } else {
    // Closes the preferences and clears the sink, so nothing an earlier session in this process
    // set up carries over.
    Engine::PlayerPrefs::Close();
    Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);
  }
  // Seeded before the build, so random draws made while building also follow the seed.
  Engine::Random::InitState(i_Options.Seed);
  m_World = std::make_unique<Engine::World>();
  m_World->SetTargetFrameRate(kFrameRate);
  ZR::Game::Content::GameScene::Options options;
  if (i_Play.Demo) options.AutoPlaySkill = i_Options.Skill;
  options.Commentary = i_Options.Commentary;
  // An empty function would mean no commentator, so one that does nothing takes its place when
  // tournaments must be counted.
  if (!options.Commentary && i_Play.CountTournaments) {
    options.Commentary = [](const std::string&) {};
  }
  options.IsReplayable = i_Play.IsReplayable;
  options.Ads = i_Options.Ads;
  m_Handles = scene.Build(*m_World, options);
  if (i_Options.RecordAudio) {
    std::string error;
    m_Recorder = Engine::AudioRecorder::Record(*m_World, *i_Options.RecordAudio, &error);
    // Thrown as an AssetError naming the sound file, so RunShots reports it like a bad asset and
    // returns 2.
    if (!m_Recorder) throw Engine::AssetError(i_Options.RecordAudio->string(), "", error);
  }
}

// The recorder is closed while its world still exists. The world is reset here, not left to member
// destruction, which would come after the sink is cleared; events sent during teardown can still
// be recorded.
SessionWorld::~SessionWorld() {
  if (m_Recorder) m_Recorder->Close();
  m_World.reset();
  // Writes what is still queued.
  Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);
}

}  // namespace GlyphGauntlet
