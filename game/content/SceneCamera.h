// The world camera's framing: the lobby from its fixed viewpoint while the lobby phases run, and
// while a mini-game is on screen the shot its content asks for (the race follows the player's
// runner stone by stone). A simple rig: it reads the game cycle's phase and the mini-game in play
// each frame and eases towards the framing of the moment (cutting, not flying, when the framing
// changes from one to the other).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Content {

class MiniGameContents;

class SceneCamera final : public Engine::Component {
 public:
  struct Settings {
    // The lobby's viewpoint and where it looks.
    Engine::Vector3 LobbyPosition{0.0f, 9.0f, 11.0f};
    Engine::Vector3 LobbyTarget{0.0f, 0.0f, -8.0f};
  };

  enum class eFraming { Lobby, MiniGame };

  void SetSettings(const Settings& i_Settings) { m_Settings = i_Settings; }
  // The built mini-games, whose contents frame them while they play.
  void SetContents(std::shared_ptr<const MiniGameContents> i_Contents) {
    m_Contents = std::move(i_Contents);
  }
  eFraming Framing() const { return m_Framing; }

 protected:
  void LateUpdate() override;

 private:
  Settings m_Settings;
  std::shared_ptr<const MiniGameContents> m_Contents;
  eFraming m_Framing = eFraming::Lobby;
  bool m_IsPlaced = false;
  // The camera's own field of view, given back when a mini-game's framing ends.
  float m_OwnFieldOfView = 0.0f;
  // How quickly the framing of the moment is followed.
  float m_Sharpness = 6.0f;
  Engine::Vector3 m_Target;
};

}  // namespace ZR::Game::Content
