// The scene's light follows the tournament: it turns to its climbing angles while a climb is
// played (so the wall is lit from the front) and back to where it stood in the lobby.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Objects {

class LightController final : public Engine::Component {
 public:
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  void SetMiniGameClimbing(Engine::Vector3 i_EulerAngles) { m_MiniGameClimbing = i_EulerAngles; }
  Engine::Vector3 MiniGameClimbing() const { return m_MiniGameClimbing; }
  Engine::Vector3 DirDefault() const { return m_DirDefault; }

  // The first phase it hears remembers the light's angles as the default; the lobby phases
  // restore them, the mini-game phase sets the climbing angles during a climb.
  void gameCycleUpdatedCallback(eGameCycleType i_Type);

 protected:
  void OnEnable() override;
  void OnDisable() override { m_Subscription.Reset(); }

 private:
  Engine::Vector3 m_MiniGameClimbing{35.0f, 0.0f, 0.0f};
  Engine::Vector3 m_DirDefault;
  bool m_WasInit = false;
  Engine::Subscription m_Subscription;
};

}  // namespace ZR::Game::Objects
