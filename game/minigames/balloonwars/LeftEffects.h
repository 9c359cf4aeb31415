// Effects the balloon war leaves behind (a bullet's flash and impact, a balloon's pop) stay where
// they were played, under the level root, so they go with the level.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tournament/LevelSpawner.h"

namespace ZR::Game::Objects {

// Moves the effect under the level root, keeping its world pose; without a level root it stays.
inline void LeaveUnderLevelRoot(Engine::GameObject& i_Effect) {
  if (Engine::Transform* root = Managers::LevelSpawner::Root()) {
    i_Effect.transform().SetParent(root, true);
  }
}

}  // namespace ZR::Game::Objects
