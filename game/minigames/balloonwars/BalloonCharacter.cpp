// The balloon war character's attacks, shots, score and finish.
#include "game/minigames/balloonwars/BalloonCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/SkinBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "game/minigames/balloonwars/BalloonPrize.h"
#include "game/minigames/balloonwars/BalloonWarBullet.h"
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Objects {

namespace {

using GameConstants = Data::GameConstants;
using eParameter = GameConstants::eCharacterAnimatorParameters;

void SetTrigger(const BalloonCharacter::CharacterBase* i_Character, eParameter i_Parameter) {
  const Characters::SkinBase* skin = i_Character != nullptr ? i_Character->Skin() : nullptr;
  if (Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr) {
    animator->SetTrigger(GameConstants::Name(i_Parameter));
  }
}

}  // namespace

void BalloonCharacter::Init(CharacterBase* i_Character,
                            MiniGames::MiniGameBalloonWars* i_BalloonWars) {
  m_Character = i_Character;
  m_BalloonWars = i_BalloonWars;
  // Leaves the score as it is and only writes it to the label, which would otherwise show its old
  // text until the first pickup.
  SetScore(m_Score);
}

void BalloonCharacter::SetScore(int i_Score) {
  m_Score = i_Score;
  if (Engine::Text* text = m_TextScore.Get()) text->SetText(std::to_string(m_Score));
}

bool BalloonCharacter::HasTargeted(const Balloon* i_Balloon) const {
  return i_Balloon != nullptr &&
         std::any_of(m_IgnoreBalloons.begin(), m_IgnoreBalloons.end(),
                     [i_Balloon](const Engine::Ref<Balloon>& b) { return b.Get() == i_Balloon; });
}

void BalloonCharacter::StartAttack(eType i_Type) {
  m_Gestures.push_back(i_Type);
  // An attack in progress, or a finished character, only queues.
  if (m_State != eState::Idle) return;
  initNewBalloon();
  // No target was found for any queued type: the character stays Idle, so the next gesture tries
  // again from here.
  if (!m_AttackBalloon) return;
  // The state must be Attack before the animation plays, because characterAnimatorEvent ignores a
  // CreateBullet event in any other state.
  m_State = eState::Attack;
  fireTrigger();
  rotateToBalloon(m_RotateToBalloonData.First);
}

// Picks the next target, or leaves it null. The type at the front stays queued after a pick, so
// one gesture goes on to every live balloon of its type that this character has not aimed at yet.
// With A, B queued and balloons A1, A2, B1 live, successive calls pick A1, A2, then drop A and
// pick B1, then drop B and find nothing.
void BalloonCharacter::initNewBalloon() {
  m_AttackBalloon = nullptr;
  MiniGames::MiniGameBalloonWars* wars = m_BalloonWars.Get();
  while (!m_Gestures.empty() && wars != nullptr) {
    for (Balloon* balloon : wars->GetLiveBalloons(m_Gestures.front())) {
      if (!HasTargeted(balloon)) {
        m_AttackBalloon = balloon;
        break;
      }
    }
    if (m_AttackBalloon) break;
    // Nothing of that type left to aim at: the next queued type.
    m_Gestures.pop_front();
  }
  // Recorded when aimed at, not when hit: while the bullet is on its way the balloon is still live
  // and would be picked again. The list belongs to this character alone, so two characters may aim
  // at one balloon; Balloon::Hit lets only the first bullet pop it.
  if (m_AttackBalloon) m_IgnoreBalloons.push_back(m_AttackBalloon);
}

void BalloonCharacter::rotateToBalloon(const Data::TweenBaseData& i_Data) {
  m_RotationTween.Kill();
  CharacterBase* character = m_Character.Get();
  const Balloon* target = m_AttackBalloon.Get();
  if (character == nullptr || target == nullptr) return;
  Engine::Transform& node = character->transform();
  Engine::Vector3 direction = target->AttackPosition() - node.position();
  // Height is dropped so the character turns on the spot instead of leaning back towards a balloon
  // above it.
  direction.y = 0.0f;
  // A target less than 0.0001 units away horizontally (squared, 1e-8) gives no usable heading, so
  // the character keeps the one it has.
  if (direction.sqrMagnitude() < 1e-8f) return;
  const Engine::Vector3 facing = Engine::Quaternion::LookRotation(direction).eulerAngles();
  // Rotate turns each angle the short way round.
  m_RotationTween = Engine::Tweening::Rotate(node, facing, i_Data.Time)
                        .SetEase(i_Data.Ease)
                        .SetDelay(i_Data.Delay);
}

// Only starts the animation. The bullet is made later, when that animation sends its CreateBullet
// event to characterAnimatorEvent.
void BalloonCharacter::fireTrigger() { SetTrigger(m_Character.Get(), eParameter::BalloonWarsFire); }

void BalloonCharacter::OnEnable() {
  m_PickupSubscription = BalloonPrize::PickupListeners.Subscribe(
      [this](BalloonPrize& i_Prize, BalloonCharacter* i_Killer) {
        pickupCallback(i_Prize, i_Killer);
      });
  StartCoroutine(hookUpRoutine());
}

void BalloonCharacter::OnDisable() {
  m_PickupSubscription.Reset();
  m_AnimatorEventSubscription.Reset();
  m_RotationTween.Kill();
}

Engine::Routine BalloonCharacter::hookUpRoutine() {
  // The mini-game creates the characters on its first frame and they their skins a frame later.
  co_await Engine::Frames(4);
  CharacterBase* character = m_Character.Get();
  Characters::SkinBase* skin = character != nullptr ? character->Skin() : nullptr;
  if (skin == nullptr) co_return;
  if (Characters::AnimatorEventSender* relay = skin->AnimatorEventSender.Get()) {
    m_AnimatorEventSubscription = relay->EventListeners.Subscribe(
        [this](const std::string& i_Name) { characterAnimatorEvent(i_Name); });
  }
  if (Pistol* pistol = m_Pistol.Get()) {
    Engine::Transform& gun = pistol->transform();
    // Parented first, then zeroed: the local position and rotation are relative to the parent, so
    // this order puts the pistol exactly on the skin's right-hand node.
    gun.SetParent(&skin->PistolDuelRight(), false);
    gun.SetLocalPosition(Engine::Vector3::zero());
    gun.SetLocalRotation(Engine::Quaternion::identity());
  }
}

// One step of the firing loop: each CreateBullet event shoots at the current target, picks the
// next and triggers the animation again, until no target is left. Events that arrive while Idle or
// after Finish make no bullet.
void BalloonCharacter::characterAnimatorEvent(const std::string& i_Name) {
  if (m_State != eState::Attack ||
      !GameConstants::IsEvent(i_Name, GameConstants::eCharacterAnimatorEvents::CreateBullet)) {
    return;
  }
  if (Balloon* target = m_AttackBalloon.Get(); target != nullptr && m_PrefabsData.Bullet) {
    const Pistol* pistol = m_Pistol.Get();
    const Engine::Vector3 muzzle =
        pistol != nullptr ? pistol->BulletCreatePosition() : transform().position();
    // Looking from the balloon back at the gun: the bullet's forward axis points at the muzzle.
    const Engine::Vector3 back = muzzle - target->AttackPosition();
    const Engine::Quaternion rotation = back.sqrMagnitude() > 1e-8f
                                            ? Engine::Quaternion::LookRotation(back)
                                            : Engine::Quaternion::identity();
    Engine::GameObject* object =
        Managers::LevelSpawner::SpawnUnderRoot(m_PrefabsData.Bullet, muzzle, rotation);
    if (auto* bullet = object != nullptr ? object->GetComponent<BalloonWarBullet>() : nullptr) {
      bullet->Init(this, target);
    }
  }
  // Runs even when no bullet was made, for instance because the target is gone, so one lost target
  // does not hold up the rest of the queue.
  initNewBalloon();
  if (m_AttackBalloon) {
    fireTrigger();
    rotateToBalloon(m_RotateToBalloonData.Other);
  } else {
    m_State = eState::Idle;
  }
}

void BalloonCharacter::pickupCallback(BalloonPrize& i_Prize, BalloonCharacter* i_Killer) {
  // Every character hears every pickup, so each keeps only its own. A finished character takes no
  // more points, which also keeps the finish below from running twice.
  if (i_Killer != this || m_State == eState::Finish) return;
  const int gained = i_Prize.Score();
  SetScore(m_Score + gained);
  ScoreListeners.Raise(*this, gained);
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const int target = config != nullptr ? config->Settings.MiniGames.BalloonWar.Score : 0;
  // Reaching or passing the target finishes: with a target of 5, a score of 4 and a prize worth 2,
  // the total of 6 goes on. Without a configuration the target is 0.
  if (m_Score < target) return;

  // From here StartAttack only queues and characterAnimatorEvent returns early, so a shot whose
  // animation is still playing makes no bullet.
  m_State = eState::Finish;
  m_RotationTween.Kill();
  CharacterBase* character = m_Character.Get();
  if (character == nullptr) return;
  m_RotationTween = Engine::Tweening::Rotate(character->transform(), Engine::Vector3::zero(), 0.15f)
                        .SetEase(Engine::Tweening::Ease::OutSine);

  const Data::LobbyCharacterPtr& record = character->LobbyCharacterData();
  if (!Managers::MiniGamesManager::IsInstanceNull()) {
    Managers::MiniGamesManager::Instance().AddCharacterFinished(record);
  }
  // Read only after the character was reported as finished, so that an outcome settled by that
  // report is already in the record. A character without a record counts as having lost.
  const bool won = record && record->MiniGameState == Data::eMiniGameState::Win;
  Characters::SkinBase* skin = character->Skin();
  if (won) {
    SetTrigger(character, eParameter::Victory);
    if (skin != nullptr) skin->SetMuscleData(GameConstants::eMusclePropType::RunnerWin);
    if (Engine::ParticleSystem* particles = m_VictoryParticles.Get()) {
      // Activated before Play, since a particle system on an inactive object would not be seen
      // playing.
      particles->gameObject().SetActive(true);
      particles->Play();
    }
  } else {
    SetTrigger(character, eParameter::Defeat);
    if (skin != nullptr) skin->SetMuscleData(GameConstants::eMusclePropType::RunnerFail);
  }
  // Last: the player's outcome ends the mini-game phase.
  character->SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);
}

}  // namespace ZR::Game::Objects
