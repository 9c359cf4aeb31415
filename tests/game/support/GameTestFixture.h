// The fixture game tests share: a fresh world, no listeners on any static event, no registered
// singleton or loaded configuration asset, a fixed random seed, preferences in memory and empty,
// and the configuration assets read from the source tree's assets/ folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace ZandrelSDKSlim {
class Managers;
}

namespace GameTests {

class GameTestFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Engine::World& world() { return *m_World; }
  // Ends this world and starts a fresh one, as a new run of the game would (preferences and
  // loaded assets stay; registrations and listeners go).
  void RestartWorld();

  // Headless frames of the world's fixed step (1/60 s by default).
  void RunFrames(int frames) { m_World->RunFrames(frames); }
  // Frames of exactly `seconds` each.
  void StepSeconds(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) m_World->Step(seconds);
  }

  // The managers object as a scene has it: the Managers root with the storage, session and
  // remote-settings managers as children, created in one batch so they wake in their order.
  ZandrelSDKSlim::Managers& CreateManagers();

  // Warnings and errors the engine's log received since SetUp.
  const std::vector<std::string>& LoggedProblems() const { return *m_Problems; }
  bool LoggedProblemContaining(const std::string& text) const;

  // Forgets every static the game keeps (events, singletons, assets, platform settings).
  static void ResetGameStatics();
  static std::string AssetsDir();

 private:
  std::unique_ptr<Engine::World> m_World;
  std::shared_ptr<std::vector<std::string>> m_Problems;
};

}  // namespace GameTests
