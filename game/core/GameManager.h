// The game's session manager: on creation it resumes at the highest level reached and draws a
// new tournament's configuration; a full reset first darkens the screen with the fade, then one
// frame later resets everything and broadcasts the game reset.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerBase.h"

namespace ZR::Game::UI {
class CanvasFade;
}

namespace ZR::Game::Managers {

class GameManager final : public ZandrelSDKSlim::GameManagerBase {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.GameManager";

  // Room the tweening library keeps ready once the session runs.
  static constexpr int k_TweenCapacity = 500;
  static constexpr int k_SequenceCapacity = 50;

  // Editor-set; may be absent (the reset then happens one frame later without a fade).
  Engine::Ref<UI::CanvasFade> m_CanvasFade;

  void ResetGame() override;

 protected:
  void OnAwakeEvent() override;
  void Start() override;

 private:
  Engine::Routine ResetRoutine();
  void StartResetRoutine();
};

}  // namespace ZR::Game::Managers
