// What the character tests share: the game fixture (fresh statics, the shipped assets mounted)
// with its world in 0.1 s frames, the characters' animator controller, and a small puppet with
// one muscle per requested group.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Puppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace CharacterTests {

inline std::shared_ptr<const Engine::AnimatorController> CharacterController() {
  static const auto controller = Engine::LoadAnimatorController(std::string(GG_SOURCE_DIR) +
                                                                "/assets/animation/character.json");
  return controller;
}

class CharacterWorldTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    world().SetTargetFrameRate(10);  // 0.1 s frames keep the arithmetic readable
  }

  // The mini-game manager's current mini-game becomes that one (its round set up as a draw
  // would).
  static void PlayIn(ZR::Game::Data::GameConstants::eMiniGameType miniGame) {
    ZR::Game::Managers::MiniGamesManager::Instance().SetMiniGame(miniGame);
  }

  // The game cycle walked from the welcome to the mini-game phase (no fade: at once).
  static void EnterMiniGamePhase() {
    auto& cycle = ZR::Game::Managers::GameCycleManager::Instance();
    cycle.StartLobbyWelcome();
    cycle.StartLobbySearch();
    ZR::Game::Managers::LobbyManager::SearchCompletedListeners.Raise();
    cycle.miniGameSearchCompletedCallback();
  }

  // A puppet on `parent` (or its own root) with one small body per group, hanging from the first.
  Engine::Puppet& MakePuppet(const std::vector<Engine::MuscleGroup>& groups,
                             Engine::GameObject* parent = nullptr) {
    Engine::GameObject& go = world().CreateGameObject("puppet", parent);
    Engine::Puppet& puppet = go.AddComponent<Engine::Puppet>();
    for (size_t i = 0; i < groups.size(); ++i) {
      const Engine::Vector3 at{0.0f, 1.0f + 0.3f * static_cast<float>(i), 0.0f};
      Engine::GameObject& target = world().CreateGameObject("target" + std::to_string(i), &go);
      target.transform().SetPosition(at);
      Engine::GameObject& body = world().CreateGameObject("body" + std::to_string(i), &go);
      body.transform().SetPosition(at);
      body.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
      auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
      puppet.AddMuscle(rigidbody, target.transform(), groups[i], i == 0 ? -1 : 0);
    }
    return puppet;
  }
};

}  // namespace CharacterTests
