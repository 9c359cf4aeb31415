// The headless game session.
#include "app/HeadlessSession.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/ConfigAssets.h"

namespace GlyphGauntlet {

namespace {

constexpr int kFrameRate = 60;

}  // namespace

HeadlessSession::HeadlessSession(const SessionOptions& i_Options) {
  Engine::Assets::Mount(i_Options.AssetsRoot);
  const Engine::Assets& assets = Engine::Assets::Main();
  ZR::Game::Data::ConfigAssets::LoadAll(assets);
  const ZR::Game::Content::GameScene scene(assets);
  if (i_Options.DataDir) {
    std::filesystem::create_directories(*i_Options.DataDir);
    Engine::Application::SetPersistentDataPath(i_Options.DataDir->string());
    Engine::PlayerPrefs::Open(*i_Options.DataDir / "prefs.sqlite");
  } else {
    Engine::PlayerPrefs::Close();
  }
  Engine::Random::InitState(i_Options.Seed);
  m_World = std::make_unique<Engine::World>();
  m_World->SetTargetFrameRate(kFrameRate);
  ZR::Game::Content::GameScene::Options options;
  options.AutoPlaySkill = i_Options.Skill;
  options.Commentary = i_Options.Commentary
                           ? i_Options.Commentary
                           : ZR::Game::Content::TournamentCommentator::Sink(
                                 [](const std::string&) {});
  options.IsReplayable = true;
  m_Handles = scene.Build(*m_World, options);
}

HeadlessSession::~HeadlessSession() { m_World.reset(); }

SessionSummary HeadlessSession::Play(int i_Tournaments, double i_LimitSeconds) {
  SessionSummary summary;
  const auto wallStart = std::chrono::steady_clock::now();
  const double simStart = Engine::Time::timeAsDouble();
  auto* commentator = m_Handles.Commentator.Get();
  const int target = (commentator != nullptr ? commentator->GetTally().Tournaments : 0) +
                     i_Tournaments;
  const int framesPerTournament = static_cast<int>(i_LimitSeconds * kFrameRate);
  while (commentator != nullptr && commentator->GetTally().Tournaments < target) {
    const int before = commentator->GetTally().Tournaments;
    const bool ended = m_World->RunUntil(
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
