// The world camera's framing: the lobby from its fixed viewpoint while the lobby phases run, and
// during a race the player's runner from behind and above, following it stone by stone. A simple
// rig: it reads the game cycle's phase and the race's player track each frame and eases towards
// the framing of the moment (cutting, not flying, when the framing changes from one to the other).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::MiniGames {
class MiniGameRunning;
}

namespace ZR::Game::Content {

class SceneCamera final : public Engine::Component {
 public:
  struct Settings {
    // The lobby's viewpoint and where it looks.
    Engine::Vector3 LobbyPosition{0.0f, 9.0f, 11.0f};
    Engine::Vector3 LobbyTarget{0.0f, 0.0f, -4.0f};
    // Behind the runner along its track, and above it.
    float FollowDistance = 9.0f;
    float FollowHeight = 7.5f;
    // The point looked at lies this far ahead of the runner, so the coming stones are in view.
    float LookAhead = 7.0f;
    // How quickly the camera catches up with the runner (per second; higher is stiffer).
    float FollowSharpness = 6.0f;
  };

  enum class eFraming { Lobby, Race };

  void SetSettings(const Settings& i_Settings) { m_Settings = i_Settings; }
  eFraming Framing() const { return m_Framing; }

 protected:
  void LateUpdate() override;

 private:
  // The race in play with a runner of the player's on its track; null otherwise.
  MiniGames::MiniGameRunning* playerRace();

  Settings m_Settings;
  eFraming m_Framing = eFraming::Lobby;
  bool m_IsPlaced = false;
  Engine::Vector3 m_Target;
  Engine::Ref<MiniGames::MiniGameRunning> m_Race;
};

}  // namespace ZR::Game::Content
