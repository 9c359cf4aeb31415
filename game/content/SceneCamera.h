// The world camera's framing: the lobby from its fixed viewpoint while the lobby phases run, and
// during a race the player's runner from behind and above, following it stone by stone. A simple
// rig: it reads the game cycle's phase and the race's player track each frame and eases towards
// the framing of the moment (cutting, not flying, when the framing changes from one to the other).
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::MiniGames {
class MiniGameRunning;
}

namespace ZR::Game::Content {

class SceneCamera final : public Engine::Component {
 public:
  // The race's framing (editor-set, from the race's values).
  struct RaceFraming {
    // Behind the runner along its track, and above it: high enough to look down on the lanes.
    float FollowDistance = 7.4f;
    float FollowHeight = 8.0f;
    // The point looked at lies this far ahead of the runner, so the coming stones are in view.
    float LookAhead = 4.0f;
    // Eye and aim move this far to the runner's left, where the other tracks lie (the player's
    // track is the outermost on the right), so the neighbours share the picture.
    float SideShift = 1.5f;
    // The vertical field of view during the race, in degrees; 0 keeps the camera's own.
    float FieldOfView = 62.0f;
    // How quickly the camera catches up with the runner (per second; higher is stiffer).
    float FollowSharpness = 6.0f;

    friend void DescribeRecord(Engine::RecordSchema<RaceFraming>& r);
  };

  struct Settings : RaceFraming {
    // The lobby's viewpoint and where it looks.
    Engine::Vector3 LobbyPosition{0.0f, 9.0f, 11.0f};
    Engine::Vector3 LobbyTarget{0.0f, 0.0f, -8.0f};

    Settings() = default;
    explicit Settings(const RaceFraming& i_Race) : RaceFraming(i_Race) {}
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
  // The camera's own field of view, given back when the race framing ends.
  float m_OwnFieldOfView = 0.0f;
  Engine::Vector3 m_Target;
  Engine::Ref<MiniGames::MiniGameRunning> m_Race;
};

}  // namespace ZR::Game::Content
