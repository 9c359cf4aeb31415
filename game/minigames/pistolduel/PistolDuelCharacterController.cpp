// The duellist spot's lives, shot queue, hits and its hook-up to the character's skin.
#include "game/minigames/pistolduel/PistolDuelCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameConstants.h"
#include "game/minigames/pistolduel/MiniGamePistolDuel.h"

namespace ZR::Game::Objects {

namespace {

using GameConstants = Data::GameConstants;

}  // namespace

// Has to run before hookUpRoutine wakes from its wait, because that routine reads m_Character once
// and does not retry. Both counts start equal; only m_LiveCount falls later, while
// m_LiveCountStart stays as the full length of the health bar.
void PistolDuelCharacterController::Init(CharacterBase* i_Character, int i_LiveCount,
                                         MiniGames::MiniGamePistolDuel* i_Duel) {
  m_MiniGamePistolDuel = i_Duel;
  m_Character = i_Character;
  m_LiveCount = i_LiveCount;
  m_LiveCountStart = i_LiveCount;
}

void PistolDuelCharacterController::AddBulletPower(int i_Power) {
  m_BulletPowers.push_back(i_Power);
}

// First in, first out: after AddBulletPower(3) and AddBulletPower(2), three calls return 3, 2 and
// then 1 from the empty-queue case.
int PistolDuelCharacterController::GetCurrentBulletPowerAndRemove() {
  if (m_BulletPowers.empty()) return 1;
  const int power = m_BulletPowers.front();
  m_BulletPowers.pop_front();
  return power;
}

void PistolDuelCharacterController::Start() {
  if (m_HealthBar) m_HealthBar->SetProgress(1.0f, false);
}

void PistolDuelCharacterController::OnEnable() { StartCoroutine(hookUpRoutine()); }

// A character or skin still missing after the wait ends the routine, with no subscription made and
// the gun left where it was; only enabling the spot again starts another attempt.
Engine::Routine PistolDuelCharacterController::hookUpRoutine() {
  // The duel creates the characters on its first frame and they their skins a frame later.
  co_await Engine::Frames(4);
  CharacterBase* character = m_Character.Get();
  Characters::SkinBase* skin = character != nullptr ? character->Skin() : nullptr;
  if (skin == nullptr) co_return;
  if (Characters::AnimatorEventSender* relay = skin->AnimatorEventSender.Get()) {
    // The handler captures this, so the subscription is kept in a member that OnDisable resets,
    // and a disabled spot fires no shots.
    m_AnimatorEventSubscription = relay->EventListeners.Subscribe(
        [this](const std::string& i_Name) { characterAnimatorEvent(i_Name); });
  }
  if (Pistol* pistol = m_Pistol.Get()) {
    Engine::Transform& gun = pistol->transform();
    // The gun does not keep its world pose here; zeroing the local position and rotation next puts
    // it exactly on the hand node.
    gun.SetParent(&skin->PistolDuelLeft(), false);
    gun.SetLocalPosition(Engine::Vector3::zero());
    gun.SetLocalRotation(Engine::Quaternion::identity());
  }
}

void PistolDuelCharacterController::OnDisable() { m_AnimatorEventSubscription.Reset(); }

void PistolDuelCharacterController::characterAnimatorEvent(const std::string& i_Name) {
  if (!GameConstants::IsEvent(i_Name, GameConstants::eCharacterAnimatorEvents::CreateBullet))
    return;
  if (m_MiniGamePistolDuel) m_MiniGamePistolDuel->CreateBullet(m_Pistol.Get(), *this);
}

void PistolDuelCharacterController::Damage(Engine::Vector3 i_Point, Engine::Vector3 i_Direction,
                                           float i_Power, int i_Damage) {
  // The count is not clamped: 1 life minus 3 damage gives -2, which is why the checks for a fallen
  // duellist compare with zero by order and not by equality.
  m_LiveCount -= i_Damage;
  if (m_HealthBar) {
    // With 5 starting lives and 3 left the share is 0.6.
    const float share = Engine::Mathf::InverseLerp(0.0f, static_cast<float>(m_LiveCountStart),
                                                   static_cast<float>(m_LiveCount));
    m_HealthBar->SetProgress(share, true);
  }

  CharacterBase* character = m_Character.Get();
  Characters::SkinBase* skin = character != nullptr ? character->Skin() : nullptr;
  if (skin == nullptr) return;

  // The body part nearest the hit that physics moves takes the push.
  Engine::Rigidbody* nearest = nullptr;
  float best = 9999.0f;
  for (const Engine::Ref<Engine::Collider>& collider : skin->Colliders) {
    Engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    // Forces do not move kinematic bodies, so choosing one would lose the push.
    if (body == nullptr || body->isKinematic()) continue;
    const float distance = (collider->ClosestPointOnBounds(i_Point) - i_Point).sqrMagnitude();
    // The null test accepts the first loose body at whatever distance, so the starting value of
    // best never rules one out. Squared distances give the same order as real ones.
    if (nearest == nullptr || distance < best) {
      nearest = body;
      best = distance;
    }
  }
  if (nearest != nullptr) nearest->AddForce(i_Direction * i_Power, Engine::ForceMode::Impulse);

  if (m_LiveCount > 0) return;
  // The feet are released after the push has been given, and only when the last life is gone.
  for (Characters::CharacterFoot* foot : {skin->LeftFoot(), skin->RightFoot()}) {
    if (foot != nullptr) foot->SetIsKinematic(false);
  }
  if (Engine::Animator* animator = skin->Animator()) {
    animator->SetTrigger(
        GameConstants::Name(GameConstants::eCharacterAnimatorParameters::LobbyFall));
  }
  skin->SetMuscleData(GameConstants::eMusclePropType::PistolDuelDefeat);
}

}  // namespace ZR::Game::Objects
