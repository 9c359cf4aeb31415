// The world camera's framing of the lobby and of the player's race.
#include "game/content/SceneCamera.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/characters/SkinBase.h"
#include "game/minigames/running/MiniGameRunning.h"
#include "game/tournament/GameCycleManager.h"

namespace ZR::Game::Content {

namespace {

using eGameCycleType = Data::GameConstants::eGameCycleType;

// The phases in which the race is on screen: running, and its outcome over it.
bool isRacePhase(eGameCycleType i_Type) {
  return i_Type == eGameCycleType::MiniGame || i_Type == eGameCycleType::MiniGameWin ||
         i_Type == eGameCycleType::MiniGameDefeat;
}

}  // namespace

MiniGames::MiniGameRunning* SceneCamera::playerRace() {
  if (Managers::GameCycleManager::IsInstanceNull() ||
      !isRacePhase(Managers::GameCycleManager::Instance().GameCycleType())) {
    return nullptr;
  }
  if (!m_Race || !m_Race->gameObject().activeInHierarchy()) {
    m_Race = world().FindObjectOfType<MiniGames::MiniGameRunning>();
  }
  MiniGames::MiniGameRunning* race = m_Race.Get();
  if (race == nullptr) return nullptr;
  const MiniGames::Road* road = race->PlayerRoad();
  return road != nullptr && road->Character() != nullptr ? race : nullptr;
}

void SceneCamera::LateUpdate() {
  Engine::Vector3 position = m_Settings.LobbyPosition;
  Engine::Vector3 target = m_Settings.LobbyTarget;
  eFraming framing = eFraming::Lobby;
  if (MiniGames::MiniGameRunning* race = playerRace()) {
    const MiniGames::Road& road = *race->PlayerRoad();
    Engine::Vector3 ahead = road.transform().forward();
    ahead.y = 0.0f;
    ahead = ahead.sqrMagnitude() > 0.0f ? ahead.normalized() : Engine::Vector3::forward();
    // The body glides from stone to stone while the character's root stays at the start.
    const Characters::SkinBase* skin = road.Character()->Skin();
    const Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr;
    const Engine::Transform& body = animator != nullptr ? animator->transform()
                                    : skin != nullptr   ? skin->transform()
                                                        : road.Character()->transform();
    const Engine::Vector3 runner = body.position();
    const Engine::Vector3 left = Engine::Vector3::Cross(ahead, Engine::Vector3::up());
    const Engine::Vector3 aside = left * m_Settings.SideShift;
    position = runner - ahead * m_Settings.FollowDistance +
               Engine::Vector3::up() * m_Settings.FollowHeight + aside;
    target = runner + ahead * m_Settings.LookAhead + aside;
    framing = eFraming::Race;
  }
  if (Engine::Camera* camera = GetComponent<Engine::Camera>()) {
    if (framing != m_Framing || !m_IsPlaced) {
      // Taken as the lobby framing ends, so a field of view others set meanwhile comes back.
      if (m_Framing == eFraming::Lobby) m_OwnFieldOfView = camera->fieldOfView();
      const bool widened = framing == eFraming::Race && m_Settings.FieldOfView > 0.0f;
      camera->SetFieldOfView(widened ? m_Settings.FieldOfView : m_OwnFieldOfView);
    }
  }
  Engine::Transform& self = transform();
  if (m_IsPlaced && framing == m_Framing) {
    // Frame-rate independent easing: the same share of the gap closes per second.
    const float t = 1.0f - std::exp(-m_Settings.FollowSharpness * Engine::Time::deltaTime());
    position = Engine::Vector3::Lerp(self.position(), position, t);
    target = Engine::Vector3::Lerp(m_Target, target, t);
  }
  m_IsPlaced = true;
  m_Framing = framing;
  m_Target = target;
  self.SetPosition(position);
  self.LookAt(target);
}

void DescribeRecord(Engine::RecordSchema<SceneCamera::RaceFraming>& r) {
  using RaceFraming = SceneCamera::RaceFraming;
  r.Field("FollowDistance", &RaceFraming::FollowDistance);
  r.Field("FollowHeight", &RaceFraming::FollowHeight);
  r.Field("LookAhead", &RaceFraming::LookAhead);
  r.Field("SideShift", &RaceFraming::SideShift);
  r.Field("FieldOfView", &RaceFraming::FieldOfView)
      .Check([](float fov) { return fov == 0.0f || (fov >= 10.0f && fov <= 120.0f); },
             "the field of view is 0 (the camera's own) or 10 to 120 degrees");
  r.Field("FollowSharpness", &RaceFraming::FollowSharpness).Min(0.0f);
}

}  // namespace ZR::Game::Content
