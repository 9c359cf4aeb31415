// Keyboard shortcuts onto the session and the stored level.
#include "game/managers/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Managers {

void InputManager::Update() {
  const Engine::Input& input = Engine::Input::Of(world());
  if (!input.GetKeyDown(Engine::KeyCode::R) && !input.GetKeyDown(Engine::KeyCode::E) &&
      !input.GetKeyDown(Engine::KeyCode::Q)) {
    return;
  }
  GameManager& session = GameManager::Instance();
  if (input.GetKeyDown(Engine::KeyCode::R)) {
    if (input.GetKey(Engine::KeyCode::LeftShift)) {
      session.ResetLevel();
    } else {
      session.ResetGame();
    }
  } else if (input.GetKeyDown(Engine::KeyCode::E)) {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    session.ResetGame();
  } else if (input.GetKeyDown(Engine::KeyCode::Q)) {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(std::max(1, storage.CurrentLevel() - 1));
    session.ResetGame();
  }
}

}  // namespace ZR::Game::Managers
