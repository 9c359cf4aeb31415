// The world camera's framing of the lobby and of the mini-game in play.
#include "game/content/SceneCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/content/MiniGameContents.h"

namespace ZR::Game::Content {

void SceneCamera::LateUpdate() {
  Engine::Vector3 position = m_Settings.LobbyPosition;
  Engine::Vector3 target = m_Settings.LobbyTarget;
  eFraming framing = eFraming::Lobby;
  float fieldOfView = 0.0f;
  std::optional<CameraShot> shot;
  if (m_Contents) {
    const MiniGameContents::InPlay inPlay = m_Contents->Current();
    if (inPlay.Content != nullptr) shot = inPlay.Content->Framing(*inPlay.MiniGame);
  }
  if (shot) {
    position = shot->Position;
    target = shot->Target;
    fieldOfView = shot->FieldOfView;
    m_Sharpness = shot->FollowSharpness;
    framing = eFraming::MiniGame;
  }
  if (Engine::Camera* camera = GetComponent<Engine::Camera>()) {
    if (framing != m_Framing || !m_IsPlaced) {
      // Taken as the lobby framing ends, so a field of view others set meanwhile comes back.
      if (m_Framing == eFraming::Lobby) m_OwnFieldOfView = camera->fieldOfView();
      camera->SetFieldOfView(fieldOfView > 0.0f ? fieldOfView : m_OwnFieldOfView);
    }
  }
  Engine::Transform& self = transform();
  if (m_IsPlaced && framing == m_Framing) {
    // Frame-rate independent easing: the same share of the gap closes per second.
    const float t = 1.0f - std::exp(-m_Sharpness * Engine::Time::deltaTime());
    position = Engine::Vector3::Lerp(self.position(), position, t);
    target = Engine::Vector3::Lerp(m_Target, target, t);
  }
  m_IsPlaced = true;
  m_Framing = framing;
  m_Target = target;
  self.SetPosition(position);
  self.LookAt(target);
}

}  // namespace ZR::Game::Content
