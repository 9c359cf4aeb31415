// The duel's set-up, its signs, the hits and the meeting point they move, and its end.
#include "game/minigames/magicduel/MiniGameMagicDuel.h"

#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

namespace {

using eParameter = Data::GameConstants::eCharacterAnimatorParameters;

// Runs a tug of war between two casters. Set-up creates the characters, links each to its entry
// beside its beam, and later sends the beams out. A correct stroke uses up the current sign and
// goes through CreateAction, the same scoring method that serves the opponent; it raises a count
// and either moves the meeting point or closes the duel. The flag m_IsGame, cleared on the
// deciding hit, stops further hits and signs. The closing coroutine then reports the places, plays
// the defeat and, after a delay, sets the final states.
Managers::MiniGamesManager* Games() {
  return Managers::MiniGamesManager::IsInstanceNull() ? nullptr
                                                      : &Managers::MiniGamesManager::Instance();
}

// Null without a config, so each caller brings its own fallback: 4 for the win count and 0 for the
// delays.
const Data::MiniGameMagicDuelData* Settings() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config != nullptr ? &config->Settings.MiniGames.MagicDuel : nullptr;
}

// A character without a skin or an animator is passed over silently; the duel goes on without the
// animation.
void setTrigger(const Characters::CharacterBase* i_Character, eParameter i_Parameter) {
  const Characters::SkinBase* skin = i_Character != nullptr ? i_Character->Skin() : nullptr;
  if (Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr) {
    animator->SetTrigger(Data::GameConstants::Name(i_Parameter));
  }
}

}  // namespace

void MiniGameMagicDuel::onStart() {
  Managers::MiniGamesManager* games = Games();
  // A duel is always one against one, whatever the round rules' player count.
  for (size_t i = 0; i < m_Positions.size(); ++i) {
    // The index ties everything together: position, prefab, lobby record and beam entry 0 belong
    // to the player, 1 to the opponent. A missing part leaves that entry without a character.
    const Engine::Transform* at = m_Positions[i].Get();
    const Engine::Prefab& prefab = i == 0 ? m_Prefabs.Player : m_Prefabs.Enemy;
    if (at == nullptr || !prefab) continue;
    Engine::GameObject& object =
        world().Instantiate(prefab, &gameObject(), at->position(), at->rotation());
    CharacterBase* character = object.GetComponent<CharacterBase>();
    if (character == nullptr) continue;
    m_Characters.emplace_back(character);
    character->Init(games != nullptr ? games->GetMiniGameCharacter(static_cast<int>(i)) : nullptr,
                    this);
    // CreateAction finds the entry to score for through this link; without it a hit would move no
    // beam.
    m_MagicCharacterDatas[i].Character = character;
  }
  const Data::MiniGameMagicDuelData* settings = Settings();
  // The beams come once the casters have taken their casting pose.
  StartCoroutine(startLaserCoroutine(m_DelayToStartLaser +
                                     (settings != nullptr ? settings->DelayToStartAttack : 0.0f)));
}

Engine::Routine MiniGameMagicDuel::startLaserCoroutine(float i_Delay) {
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  for (const MagicCharacterData& data : m_MagicCharacterDatas) {
    MagicDuelLaser* laser = data.MagicDuelLaser.Get();
    if (laser == nullptr) continue;
    laser->gameObject().SetActive(true);
    const Engine::Vector3 at = laser->transform().position();
    // Both beams head for the middle of the arena.
    laser->SetHitPosition({0.0f, at.y, at.z});
  }
  CastListeners.Raise(*this);
  // A missing beam counts as arrived. A hit scored during the wait replaces the moves, and the
  // wait then lasts until those have ended.
  co_await Engine::Until([this] {
    for (const MagicCharacterData& data : m_MagicCharacterDatas) {
      if (data.MagicDuelLaser && data.MagicDuelLaser->IsHitMoving()) return false;
    }
    return true;
  });
  // The duel may have been decided during the wait, and then the meeting is not announced.
  if (m_IsGame) BeamsMetListeners.Raise(*this);
}

void MiniGameMagicDuel::levelStartedCallback() {
  if (m_IsGame) createNewGesture();
}

// Replaces the current sign. The old one must still be in m_CurrentGesture on entry, because its
// gesture is what the random choice is told to leave out. If anything needed is missing, the duel
// is left without a current sign and strokes are dropped.
void MiniGameMagicDuel::createNewGesture() {
  const GestureSign* previous = m_CurrentGesture.Get();
  const eType ignore = previous != nullptr ? previous->GestureType() : eType::None;
  // A used sign is never asked for again, even when no new one can be made.
  m_CurrentGesture = nullptr;
  Data::GameConfig* config = Data::GameConfig::Instance();
  Engine::Transform* root = m_GestureSpawnData.Root.Get();
  if (config == nullptr || root == nullptr || !m_Prefabs.GestureSign) return;
  Engine::GameObject& object = world().Instantiate(m_Prefabs.GestureSign, &root->gameObject(),
                                                   root->position(), root->rotation());
  GestureSign* sign = object.GetComponent<GestureSign>();
  if (sign == nullptr) return;
  object.transform().SetLocalScale(Engine::Vector3::one() * m_GestureSpawnData.Scale);
  sign->SetGestureType(config->Levels.GetRandomGesture(ignore));
  sign->Hide(false);
  sign->Show(true);
  m_CurrentGesture = sign;
  // The list keeps hold of the sign after m_CurrentGesture has moved on to the next one.
  m_Signs.emplace_back(sign);
}

void MiniGameMagicDuel::inputGestureCallback(eType i_GestureType) {
  GestureSign* sign = m_CurrentGesture.Get();
  // Nothing to draw yet, or any more: the stroke is dropped without a verdict.
  if (sign == nullptr) return;
  // An unrecognised stroke, None, is wrong whatever the sign shows.
  const bool correct = i_GestureType != eType::None && i_GestureType == sign->GestureType();
  if (correct) {
    // Marked as used before the hit is scored: if this stroke decides the duel, CreateAction sees
    // the mark and does not hide the sign a second way.
    sign->Activate();
    if (CharacterBase* player = getPlayer()) CreateAction(*player);
    // Asked again after CreateAction, which may just have ended the duel.
    if (m_IsGame) {
      createNewGesture();
    } else {
      m_CurrentGesture = nullptr;
    }
  }
  // The verdict goes out last, when the next sign is already in place and the hit is counted.
  sendGestureEvent(correct);
}

std::vector<MiniGameMagicDuel::eType> MiniGameMagicDuel::GetGestures() {
  if (const GestureSign* sign = m_CurrentGesture.Get()) return {sign->GestureType()};
  return {};
}

int MiniGameMagicDuel::Lead() const {
  return m_MagicCharacterDatas[0].GestureCount - m_MagicCharacterDatas[1].GestureCount;
}

// With beams at x -4 and 4 and a win count of 4, a lead of 2 gives t = 0.75 and a meeting point at
// x 2, halfway from the middle to the opponent. A lead of -4 gives t = 0, the player's own beam.
float MiniGameMagicDuel::MeetingX(int i_Lead) const {
  const MagicDuelLaser* first = m_MagicCharacterDatas[0].MagicDuelLaser.Get();
  const MagicDuelLaser* second = m_MagicCharacterDatas[1].MagicDuelLaser.Get();
  if (first == nullptr || second == nullptr) return 0.0f;
  const Data::MiniGameMagicDuelData* settings = Settings();
  const float win = static_cast<float>(settings != nullptr ? settings->WinCount : 4);
  const float t = Engine::Mathf::InverseLerp(-win, win, static_cast<float>(i_Lead));
  return Engine::Mathf::Lerp(first->transform().position().x, second->transform().position().x, t);
}

void MiniGameMagicDuel::sendBeamsTo(float i_X) {
  for (const MagicCharacterData& data : m_MagicCharacterDatas) {
    MagicDuelLaser* laser = data.MagicDuelLaser.Get();
    if (laser == nullptr) continue;
    const Engine::Vector3 at = laser->transform().position();
    // The beams share x alone; each target keeps the height and depth of its own beam.
    laser->SetHitPosition({i_X, at.y, at.z});
  }
}

void MiniGameMagicDuel::CreateAction(CharacterBase& i_Character) {
  // The opponent's timer keeps ticking after the decision.
  if (!m_IsGame) return;
  // The character's own counter rises even when no entry of this duel belongs to it; the counts
  // that decide are the ones in the entries.
  i_Character.AddGestureCount(1);
  MagicCharacterData* data = nullptr;
  for (MagicCharacterData& candidate : m_MagicCharacterDatas) {
    if (candidate.Character.Get() == &i_Character) data = &candidate;
  }
  if (data == nullptr) return;
  data->GestureCount += 1;
  setTrigger(&i_Character, eParameter::MagicDuelAttackExtra);
  if (MagicDuelLaser* laser = data->MagicDuelLaser.Get()) laser->StartExplosion();

  // Taken after the count was raised, so this hit is included, and before the listeners run.
  const int lead = Lead();
  HitListeners.Raise(*this, *data);
  const Data::MiniGameMagicDuelData* settings = Settings();
  const int win = settings != nullptr ? settings->WinCount : 4;
  // The absolute value serves both sides: with a win count of 4, 6 to 3 goes on and 7 to 3 ends
  // it. On the deciding hit the beams get no new meeting point here; the closing coroutine directs
  // them.
  if (std::abs(lead) < win) {
    sendBeamsTo(MeetingX(lead));
    return;
  }
  m_IsGame = false;
  // Decided, by whichever side: the sign still up is no longer asked for (the player's own
  // decisive stroke has used it already).
  if (GestureSign* sign = m_CurrentGesture.Get(); sign != nullptr && !sign->IsWasActivate()) {
    sign->Hide(true);
  }
  m_CurrentGesture = nullptr;
  StartCoroutine(setGameOverCoroutine());
}

Engine::Routine MiniGameMagicDuel::setGameOverCoroutine() {
  // The duel ends on a lead and not on a draw, so the larger count names the winner. The counts no
  // longer change, as CreateAction returns early from now on.
  const size_t w =
      m_MagicCharacterDatas[0].GestureCount > m_MagicCharacterDatas[1].GestureCount ? 0 : 1;
  // References into the member array, not copies, so they can still be used after the wait below.
  const MagicCharacterData& winner = m_MagicCharacterDatas[w];
  const MagicCharacterData& loser = m_MagicCharacterDatas[1 - w];
  WinListeners.Raise(winner);
  // The winner first: the round rules hand out the places in the order of these calls.
  if (Managers::MiniGamesManager* games = Games()) {
    for (const MagicCharacterData* data : {&winner, &loser}) {
      if (data->Character) games->AddCharacterFinished(data->Character->LobbyCharacterData());
    }
  }

  if (CharacterBase* fallen = loser.Character.Get()) {
    setTrigger(fallen, eParameter::LobbyFall);
    if (Characters::SkinBase* skin = fallen->Skin()) {
      skin->SetMuscleData(Data::GameConstants::eMusclePropType::MagicDuelDefeat);
    }
    if (Engine::ParticleSystem* blast = m_GameOverExplosion.Get()) {
      const Engine::Transform& body = fallen->transform();
      // One unit from the body's position along its own up axis.
      blast->transform().SetPosition(body.position() + body.up());
      blast->Stop();
      blast->Play();
    }
  }
  if (MagicDuelLaser* laser = loser.MagicDuelLaser.Get()) laser->StopAll();
  // The winner's beam shoots through where the other one was.
  if (MagicDuelLaser* laser = winner.MagicDuelLaser.Get()) {
    const Engine::Transform& from = laser->transform();
    // The target is measured from the winner's own node, not from the old meeting point. The move
    // still runs at the beam's velocity, so the delay below determines how much of it is seen.
    laser->SetHitPosition(from.position() + from.forward() * 20.0f);
  }

  const Data::MiniGameMagicDuelData* settings = Settings();
  const float delay = settings != nullptr ? settings->DelayToSetGameOver : 0.0f;
  if (delay > 0.0f) co_await Engine::Seconds(delay);

  // Opponents first: the player's outcome ends the mini-game phase.
  for (const CharacterBase::eCharacterType type :
       {CharacterBase::eCharacterType::Enemy, CharacterBase::eCharacterType::Player}) {
    for (const Engine::Ref<CharacterBase>& ref : m_Characters) {
      CharacterBase* character = ref.Get();
      if (character == nullptr || character->TypeCharacter() != type) continue;
      const Data::LobbyCharacterPtr& record = character->LobbyCharacterData();
      // The result is read from the lobby record and not from the hit counts, so the places have
      // to be reported before this point. A character without a record is treated as defeated.
      const bool won = record && record->MiniGameState == Data::eMiniGameState::Win;
      character->SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);
      if (won) setTrigger(character, eParameter::Victory);
    }
  }
  // The winning beam stays lit through the delay and goes out once the states are set.
  if (MagicDuelLaser* laser = winner.MagicDuelLaser.Get()) laser->StopAll();
}

void MiniGameMagicDuel::ShowTutorialMask() {
  if (GestureSign* sign = m_CurrentGesture.Get()) sign->ShowTutorialMask();
}

void MiniGameMagicDuel::HideTutorialMask(float i_Delay) {
  if (GestureSign* sign = m_CurrentGesture.Get()) sign->HideTutorialMask(i_Delay);
}

Engine::Vector3 MiniGameMagicDuel::GetHintPosition() {
  if (const GestureSign* sign = m_CurrentGesture.Get()) {
    return sign->transform().position() + m_HintTutorialOffset;
  }
  return MiniGameBase::GetHintPosition();
}

}  // namespace ZR::Game::MiniGames
