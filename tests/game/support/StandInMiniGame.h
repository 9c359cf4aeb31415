// A mini-game that does nothing but exist, for tests of what listens to mini-games (the screens'
// readiness, the countdown): it never announces itself, so the test decides when it is ready.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/base/MiniGameBase.h"

namespace GameTests {

class StandInMiniGame final : public ZR::Game::MiniGames::MiniGameBase {
 public:
  StandInMiniGame() { SetIsAutoStart(false); }

  // A new stand-in in the world reports ready at once.
  static void AnnounceReady(Engine::World& i_World) {
    auto& game = i_World.CreateGameObject("StandInMiniGame").AddComponent<StandInMiniGame>();
    IsReadyListeners.Raise(game);
  }
};

}  // namespace GameTests
