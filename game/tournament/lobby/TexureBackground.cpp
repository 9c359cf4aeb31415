// Background texture switching and fitting.
#include "game/tournament/lobby/TexureBackground.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/GameConfig.h"
#include "game/tournament/GameCycleManager.h"

namespace ZR::Game::Objects {

// Switches the quad's texture by game phase and keeps its height fitted to the camera. Enabling
// subscribes gameCycleUpdatedCallback to the phase event and disabling ends that, so phases
// announced in between do not reach it. Both the lobby and the mini-game texture are applied
// through Show, while FitToView runs on its own from LateUpdate.
std::shared_ptr<const Engine::Texture> TexureBackground::ShownTexture() const {
  const Engine::MeshRenderer* renderer = m_MeshRenderer.Get();
  if (renderer == nullptr) return nullptr;
  auto material = renderer->sharedMaterial();
  return material ? material->mainTexture() : nullptr;
}

void TexureBackground::Show(std::shared_ptr<const Engine::Texture> i_Texture) {
  if (!m_MeshRenderer) return;
  m_MeshRenderer->material()->SetMainTexture(std::move(i_Texture));
}

void TexureBackground::OnEnable() {
  m_PhaseSubscription = Managers::GameCycleManager::UpdateListeners.Subscribe(
      [this](Data::GameConstants::eGameCycleType i_Phase) { gameCycleUpdatedCallback(i_Phase); });
}

void TexureBackground::gameCycleUpdatedCallback(Data::GameConstants::eGameCycleType i_Phase) {
  using eGameCycleType = Data::GameConstants::eGameCycleType;
  switch (i_Phase) {
    case eGameCycleType::LobbyWelcome:
    case eGameCycleType::LobbySearch:
    case eGameCycleType::LobbyQualified:
    case eGameCycleType::LobbyWinner:
      ShowLobbyBackground();
      break;
    case eGameCycleType::MiniGame: {
      const Data::GameConfig* config = Data::GameConfig::Instance();
      const Data::ColorSchemeData* scheme =
          config ? config->Settings.ColorSchemesData.CurrentColorScheme() : nullptr;
      // Without a configuration or a current scheme the previous texture stays.
      if (scheme != nullptr) Show(std::make_shared<Engine::Texture>(scheme->Background, 0, 0));
      break;
    }
    default:
      break;
  }
}

void TexureBackground::FitToView() {
  const Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) return;
  Engine::Transform& t = transform();
  Engine::Vector3 scale = t.localScale();
  const float halfFov = camera->fieldOfView() * 0.5f * Engine::Mathf::Deg2Rad;
  // Local z serves as the distance: at z = 10 and a 60 degree field of view the height is 2 x 10 x
  // tan(30°), about 11.55. It is recomputed each time, so changes of either value are followed.
  scale.y = 2.0f * t.localPosition().z * std::tan(halfFov);
  t.SetLocalScale(scale);
}

}  // namespace ZR::Game::Objects
