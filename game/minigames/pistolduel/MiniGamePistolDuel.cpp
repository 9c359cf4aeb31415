// The duel's set-up, the player's strokes, the shots and their arrivals, and its end.
#include "game/minigames/pistolduel/MiniGamePistolDuel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

namespace {

// Runs a shoot-out in which strokes load and fire the player's pistol. Set-up puts a character on
// each spot and lays out a row of hidden signs, which the level start reveals. A stroke uses up
// the matching signs, stores their number as bullet power and starts the shooting animation;
// CreateBullet later turns that power into a bullet, whose arrival comes back to checkAndDamage.
// The lives kept by the two spots decide the outcome: when one runs out, the closing coroutine
// reports the places, waits and sets the final states.
Managers::MiniGamesManager* Games() {
  return Managers::MiniGamesManager::IsInstanceNull() ? nullptr
                                                      : &Managers::MiniGamesManager::Instance();
}

}  // namespace

void MiniGamePistolDuel::onStart() {
  Data::GameConfig* config = Data::GameConfig::Instance();
  // Without the config or one of the duellists' prefabs nothing is set up at all, neither
  // characters nor signs.
  if (config == nullptr || !m_Prefabs.Player || !m_Prefabs.Enemy) return;
  // At least one life, so a duel can be decided and has a sign to draw.
  const int lives = std::max(1, config->Settings.MiniGames.PistolDuel.LiveCount.Value());
  Managers::MiniGamesManager* games = Games();

  // A duel is always one against one, whatever the round rules' player count.
  for (size_t i = 0; i < m_PistolDuelCharacterController.size(); ++i) {
    // Spot 0 takes the player's prefab and lobby record, spot 1 the opponent's. An empty spot is
    // skipped and the other one is still filled.
    PistolDuelCharacterController* spot = m_PistolDuelCharacterController[i].Get();
    if (spot == nullptr) continue;
    const Engine::Transform& at = spot->transform();
    Engine::GameObject& object = world().Instantiate(i == 0 ? m_Prefabs.Player : m_Prefabs.Enemy,
                                                     &gameObject(), at.position(), at.rotation());
    CharacterBase* character = object.GetComponent<CharacterBase>();
    if (character == nullptr) continue;
    m_Characters.emplace_back(character);
    character->Init(games != nullptr ? games->GetMiniGameCharacter(static_cast<int>(i)) : nullptr,
                    this);
    // The spot receives the character after that character has been initialised, together with the
    // lives that later decide the duel.
    spot->Init(character, lives, this);
  }

  Engine::Transform* root = m_GestureSpawnData.Root.Get();
  if (root == nullptr || !m_Prefabs.GestureSign) return;
  // Whatever the template left under the row goes; the signs are this duel's own.
  for (size_t i = 0; i < root->gameObject().childCount(); ++i) {
    world().Destroy(root->gameObject().GetChild(i));
  }
  // Grows with each sign and is passed to the next random choice, so that gestures already in the
  // row can be left out.
  std::vector<eType> used;
  // There is one sign for each life, so the row's length follows the life count from the settings.
  for (int k = 0; k < lives; ++k) {
    Engine::GameObject& object = world().Instantiate(m_Prefabs.GestureSign, &root->gameObject(),
                                                     SignPosition(k, lives), root->rotation());
    GestureSign* sign = object.GetComponent<GestureSign>();
    // The index still advances, so a failed sign leaves a gap in the row instead of shifting the
    // others.
    if (sign == nullptr) continue;
    sign->SetGestureType(config->Levels.GetRandomGesture(used));
    object.transform().SetLocalScale(Engine::Vector3::one() * m_GestureSpawnData.Scale);
    m_Gestures.emplace_back(sign);
    used.push_back(sign->GestureType());
    // Kept out of sight until levelStartedCallback shows the whole row.
    sign->Hide(false);
  }
}

// Spreads the signs evenly along the root's forward axis, centred on the root. Three signs 2 apart
// have a span of 4, and t runs 0, 0.5, 1, which gives offsets of -2, 0 and 2.
Engine::Vector3 MiniGamePistolDuel::SignPosition(int i_Index, int i_Count) const {
  const Engine::Transform* root = m_GestureSpawnData.Root.Get();
  if (root == nullptr) return transform().position();
  const float span = m_GestureSpawnData.m_DeltaPosition * static_cast<float>(i_Count - 1);
  // A single sign has a span of 0 and sits on the root; the branch avoids interpolating over an
  // empty range.
  const float t = i_Count > 1 ? Engine::Mathf::InverseLerp(0.0f, static_cast<float>(i_Count - 1),
                                                           static_cast<float>(i_Index))
                              : 0.0f;
  return root->position() + root->forward() * (t * span - span * 0.5f);
}

void MiniGamePistolDuel::levelStartedCallback() {
  for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
    if (sign) sign->Show(true);
  }
}

// One stroke uses up all unused signs with its gesture, not just the first. Their number becomes
// the bullet's power, so two matching signs make one shot of power 2. A stroke that matches
// nothing fires no shot and is reported as wrong.
void MiniGamePistolDuel::inputGestureCallback(eType i_GestureType) {
  int count = 0;
  if (i_GestureType != eType::None) {
    for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
      if (!sign || sign->IsWasActivate() || sign->GestureType() != i_GestureType) continue;
      sign->Activate();
      count += 1;
    }
  }
  if (count > 0) {
    // Stored before the shot starts, because CreateBullet takes whatever power the shooter holds
    // at the moment the bullet is made.
    if (PistolDuelCharacterController* spot = getPlayerPistolDuel()) spot->AddBulletPower(count);
    if (CharacterBase* player = getPlayer()) CreateAction(*player);
  }
  sendGestureEvent(count > 0);
}

std::vector<MiniGamePistolDuel::eType> MiniGamePistolDuel::GetGestures() {
  std::vector<eType> types;
  for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
    if (sign && !sign->IsWasActivate()) types.push_back(sign->GestureType());
  }
  return types;
}

// Starts the animation and counts the shot, but creates no bullet; that is left to CreateBullet.
// The count rises by one for each shot, even if the stroke used up several signs.
void MiniGamePistolDuel::CreateAction(CharacterBase& i_Character) {
  i_Character.StartPistolDuelShootAnimation();
  i_Character.AddGestureCount(1);
}

void MiniGamePistolDuel::ShowTutorialMask() {
  for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
    if (sign && !sign->IsWasActivate()) sign->ShowTutorialMask();
  }
}

void MiniGamePistolDuel::HideTutorialMask(float i_Delay) {
  for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
    // Used signs are included here, unlike in ShowTutorialMask, so a sign drawn while its mask was
    // up loses the mask too.
    if (sign) sign->HideTutorialMask(i_Delay);
  }
}

Engine::Vector3 MiniGamePistolDuel::GetHintPosition() {
  for (const Engine::Ref<GestureSign>& sign : m_Gestures) {
    // The hint points at the first unused sign in row order and moves along the row as signs are
    // used up.
    if (sign && !sign->IsWasActivate()) return sign->transform().position() + m_HintTutorialOffset;
  }
  return MiniGameBase::GetHintPosition();
}

// Found by the character's type and not by its index; null if the player's character was never
// created.
MiniGamePistolDuel::PistolDuelCharacterController* MiniGamePistolDuel::getPlayerPistolDuel() const {
  for (const Engine::Ref<PistolDuelCharacterController>& spot : m_PistolDuelCharacterController) {
    const CharacterBase* character = spot ? spot->Character() : nullptr;
    if (character != nullptr &&
        character->TypeCharacter() == CharacterBase::eCharacterType::Player) {
      return spot.Get();
    }
  }
  return nullptr;
}

void MiniGamePistolDuel::CreateBullet(Pistol* i_Pistol, PistolDuelCharacterController& i_Shooter) {
  PistolDuelCharacterController* victim = nullptr;
  for (const Engine::Ref<PistolDuelCharacterController>& spot : m_PistolDuelCharacterController) {
    // With two spots, the first one that is not the shooter is the opponent.
    if (spot && spot.Get() != &i_Shooter) {
      victim = spot.Get();
      break;
    }
  }
  if (victim == nullptr || !m_Prefabs.PistolDuelBullet) return;
  // Without a pistol the bullet starts at the shooter's spot.
  const Engine::Vector3 muzzle =
      i_Pistol != nullptr ? i_Pistol->BulletCreatePosition() : i_Shooter.transform().position();
  // Spawned under the level root, so it goes with the level.
  Engine::GameObject* object = Managers::LevelSpawner::SpawnUnderRoot(
      m_Prefabs.PistolDuelBullet, muzzle, i_Shooter.transform().rotation());
  PistolDuelBullet* bullet = object != nullptr ? object->GetComponent<PistolDuelBullet>() : nullptr;
  if (bullet == nullptr) return;
  // The stored power is taken out in this call's last argument, so the early returns above leave
  // it with the shooter for a later shot.
  bullet->Init(
      &i_Shooter, victim,
      // A bullet can land after the duel was cleared away with the level: then it hits nothing.
      [self = Engine::Ref<MiniGamePistolDuel>(this)](PistolDuelBullet& i_Bullet) {
        if (self) self->checkAndDamage(i_Bullet);
      },
      i_Shooter.GetCurrentBulletPowerAndRemove());
  ShotListeners.Raise(i_Shooter);
}

// Handles a bullet's arrival. The lives are checked before the damage is dealt, so the deciding
// bullet still counts. If both have one life left and two bullets are in the air, the first to
// land takes the last life and the second arrives with a damage of 0.
void MiniGamePistolDuel::checkAndDamage(PistolDuelBullet& i_Bullet) {
  PistolDuelCharacterController* creator = i_Bullet.Creator();
  PistolDuelCharacterController* victim = i_Bullet.Victim();
  if (creator == nullptr || victim == nullptr) return;
  // Once either duellist has fallen no bullet hurts: the first to take the last life decides.
  const bool isVoid = creator->LiveCount() <= 0 || victim->LiveCount() <= 0;
  const int damage = isVoid ? 0 : i_Bullet.Damage;
  // Called for a void bullet as well: the impact's position, direction and force are still passed
  // on, just without damage.
  victim->Damage(i_Bullet.transform().position(), i_Bullet.transform().forward(),
                 i_Bullet.ExplosionPower, damage);
  if (isVoid) return;
  HitListeners.Raise(*victim, damage);
  // The return for void bullets above keeps later arrivals from starting the ending again. The
  // coroutine needs an active object, hence the second condition.
  if (victim->LiveCount() <= 0 && gameObject().activeInHierarchy()) {
    m_IsGameOver = true;
    StartCoroutine(setGameOverCoroutine());
  }
}

Engine::Routine MiniGamePistolDuel::setGameOverCoroutine() {
  Managers::MiniGamesManager* games = Games();
  // The survivor first: the round rules hand out the places in the order of these calls.
  for (const bool alive : {true, false}) {
    for (const Engine::Ref<PistolDuelCharacterController>& spot : m_PistolDuelCharacterController) {
      // The first pass takes the spots with lives left, the second those without, which gives the
      // reporting order whichever side won.
      if (!spot || (spot->LiveCount() > 0) != alive) continue;
      if (alive) WinListeners.Raise(*spot);
      const CharacterBase* character = spot->Character();
      if (games != nullptr && character != nullptr) {
        games->AddCharacterFinished(character->LobbyCharacterData());
      }
    }
  }
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const float delay =
      config != nullptr ? config->Settings.MiniGames.PistolDuel.DelayToCheckGameOver : 0.0f;
  // With a delay of zero the final states follow at once.
  if (delay > 0.0f) co_await Engine::Seconds(delay);

  // Opponents first: the player's outcome ends the mini-game phase.
  for (const CharacterBase::eCharacterType type :
       {CharacterBase::eCharacterType::Enemy, CharacterBase::eCharacterType::Player}) {
    for (const Engine::Ref<PistolDuelCharacterController>& spot : m_PistolDuelCharacterController) {
      CharacterBase* character = spot ? spot->Character() : nullptr;
      if (character == nullptr || character->TypeCharacter() != type) continue;
      // Taken from the lives again and not from the place the manager gave.
      const bool won = spot->LiveCount() > 0;
      character->SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);
      // The loser gets its state but no animation trigger from here.
      if (!won) continue;
      const Characters::SkinBase* skin = character->Skin();
      if (Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr) {
        animator->SetTrigger(
            Data::GameConstants::Name(Data::GameConstants::eCharacterAnimatorParameters::Victory));
      }
    }
  }
}

}  // namespace ZR::Game::MiniGames
