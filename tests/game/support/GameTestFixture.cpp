// Resets every static of the engine and the game around each game test.
#include "tests/game/support/GameTestFixture.h"

#include "engine/core/EventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SingletonRegistry.h"

namespace GameTests {

void GameTestFixture::ResetGameStatics() {
  Engine::EventRegistry::ClearAllForTests();
  ZandrelSDKSlim::SingletonRegistry::ResetAllForTests();
  Engine::Log::ResetForTests();
  Engine::Random::InitState(0);
  Engine::Time::ResetForTests();
}

void GameTestFixture::SetUp() {
  ResetGameStatics();
  m_Problems = std::make_shared<std::vector<std::string>>();
  auto problems = m_Problems;
  Engine::Log::SetSink([problems](Engine::LogLevel level, std::string_view message) {
    if (level != Engine::LogLevel::Info) problems->emplace_back(message);
  });
  m_World = std::make_unique<Engine::World>();
}

void GameTestFixture::TearDown() {
  m_World.reset();
  ResetGameStatics();
}

}  // namespace GameTests
