// The light's angles per phase.
#include "game/minigames/climbing/LightController.h"

#include "engine/core/Transform.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Objects {

// Turns each phase update heard between enabling and disabling into light angles. The default and
// its flag outlive a disable, so a light re-enabled mid-climb still returns to its first angles.
void LightController::OnEnable() {
  m_Subscription = Managers::GameCycleManager::UpdateListeners.Subscribe(
      [this](eGameCycleType i_Type) { gameCycleUpdatedCallback(i_Type); });
}

void LightController::gameCycleUpdatedCallback(eGameCycleType i_Type) {
  // Runs before the switch because the first phase heard may already be a climb, whose turn would
  // overwrite the angles to restore.
  if (!m_WasInit) {
    m_WasInit = true;
    m_DirDefault = transform().eulerAngles();
  }
  switch (i_Type) {
    case eGameCycleType::LobbyWelcome:
    case eGameCycleType::LobbyQualified:
      transform().SetEulerAngles(m_DirDefault);
      break;
    case eGameCycleType::MiniGame: {
      const bool climbing = !Managers::MiniGamesManager::IsInstanceNull() &&
                            Managers::MiniGamesManager::Instance().CurrentMiniGame() ==
                                Data::GameConstants::eMiniGameType::Climbing;
      transform().SetEulerAngles(climbing ? m_MiniGameClimbing : m_DirDefault);
      break;
    }
    // Other phases keep the angles set last.
    default:
      break;
  }
}

}  // namespace ZR::Game::Objects
