// Keyboard shortcuts onto the session and the stored level.
#include "game/managers/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Managers {

// Polls three keys each frame and turns a press into one session reset, leaving the session and
// storage alone on idle frames. R takes precedence: pressed together with E or Q, it leaves the
// stored level unchanged here.
void InputManager::Update() {
  const Engine::Input& input = Engine::Input::Of(world());
  const bool reset = input.GetKeyDown(Engine::KeyCode::R);
  const bool levelUp = input.GetKeyDown(Engine::KeyCode::E);
  const bool levelDown = input.GetKeyDown(Engine::KeyCode::Q);
  if (!reset && !levelUp && !levelDown) return;
  GameManager& session = GameManager::Instance();
  if (reset) {
    if (input.GetKey(Engine::KeyCode::LeftShift)) {
      session.ResetLevel();
    } else {
      session.ResetGame();
    }
    return;
  }
  StorageManager& storage = StorageManager::Instance();
  const int level = storage.CurrentLevel();
  // E wins over Q. Q at level 1 gives max(1, 0) = 1, so the game still resets.
  storage.SetCurrentLevel(levelUp ? level + 1 : std::max(1, level - 1));
  session.ResetGame();
}

}  // namespace ZR::Game::Managers
