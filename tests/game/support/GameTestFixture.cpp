// Resets every static of the engine and the game around each game test.
#include "tests/game/support/GameTestFixture.h"

#include "engine/assets/Assets.h"
#include "engine/core/EventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DebugVariablesEditorBase.h"
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/StorageManager.h"

namespace GameTests {

std::string GameTestFixture::AssetsDir() { return std::string(GG_SOURCE_DIR) + "/assets"; }

// Runs both before and after each test, so a test neither inherits state from an earlier one nor
// leaves any behind.
void GameTestFixture::ResetGameStatics() {
  Engine::EventRegistry::ClearAllForTests();
  ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  Engine::Log::ResetForTests();
  Engine::Random::InitState(0);
  Engine::Time::ResetForTests();
  Engine::PlayerPrefs::Close();
  Engine::PlayerPrefs::DeleteAll();
  Engine::Application::ResetForTests();
  // A data folder that does not exist, so a player's own files (a local remote-values file)
  // never reach a test.
  Engine::Application::SetPersistentDataPath(::testing::TempDir() + "gg-game-tests-no-data");
  Engine::Assets::Mount(AssetsDir());
  ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(std::nullopt);
#ifdef NDEBUG
  // Set on every reset, so a test that flips the flag cannot affect the next one; the value
  // follows the build type.
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = false;
#else
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = true;
#endif
}

void GameTestFixture::SetUp() {
  ResetGameStatics();
  m_Problems = std::make_shared<std::vector<std::string>>();
  // The sink captures its own shared pointer rather than the fixture, so the list stays alive for
  // as long as the sink does.
  auto problems = m_Problems;
  // Installed after the reset, which also resets the log, and before the world, so problems logged
  // while the world is built are kept too.
  Engine::Log::SetSink([problems](Engine::LogLevel level, std::string_view message) {
    if (level != Engine::LogLevel::Info) problems->emplace_back(message);
  });
  m_World = std::make_unique<Engine::World>();
}

void GameTestFixture::TearDown() {
  // The world goes first, so its objects are destroyed while the statics and the log sink are
  // still in place.
  m_World.reset();
  ResetGameStatics();
}

void GameTestFixture::RestartWorld() {
  // Without this, the assignment below would construct the new world while the old one still
  // existed.
  m_World.reset();
  Engine::EventRegistry::ClearAllForTests();
  m_World = std::make_unique<Engine::World>();
}

ZandrelSDKSlim::Managers& GameTestFixture::CreateManagers() {
  // The batch stays open until the function returns, so the Reset call below runs inside it.
  Engine::World::CreationBatch batch(*m_World);
  Engine::GameObject& root = m_World->CreateGameObject("Managers");
  auto& managers = root.AddComponent<ZandrelSDKSlim::Managers>();
  m_World->CreateGameObject("StorageManager", &root)
      .AddComponent<ZR::Game::Managers::StorageManager>();
  m_World->CreateGameObject("GameManager", &root).AddComponent<ZR::Game::Managers::GameManager>();
  m_World->CreateGameObject("RemoteSettingsManager", &root)
      .AddComponent<ZandrelSDKSlim::RemoteSettingsManager>();
  managers.Reset();
  return managers;
}

// A case-sensitive substring search; an empty text matches as soon as one problem was logged.
bool GameTestFixture::LoggedProblemContaining(const std::string& text) const {
  for (const std::string& problem : *m_Problems) {
    if (problem.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace GameTests
