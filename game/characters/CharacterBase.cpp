// The character's skin handling, outcome event, countdown subscription and per-mini-game set-up.
#include "game/characters/CharacterBase.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"

namespace ZR::Game::Characters {

namespace {

using eMiniGameType = Data::GameConstants::eMiniGameType;
using eMusclePropType = Data::GameConstants::eMusclePropType;
using eParameter = Data::GameConstants::eCharacterAnimatorParameters;

// The engine's way of naming an instance, so that a skin created here is never taken for the
// template's own object by a later UpdateSkin.
std::string InstanceName(std::string_view i_Template) {
  // A template "Hero" gives "Hero(Clone)", which differs from the prefab name UpdateSkin compares
  // with, so asking for the same skin again builds a new instance.
  return std::string(i_Template) + "(Clone)";
}

}  // namespace

void CharacterBase::SetState(eState i_State) {
  // Stored before the event, so a listener that reads the state back sees the new one. Setting the
  // current state again still raises the event.
  m_State = i_State;
  StateUpdatedListeners.Raise(*this, i_State);
}

void CharacterBase::Init(Data::LobbyCharacterPtr i_LobbyCharacterData,
                         Engine::Component* i_MiniGame) {
  // Only stores the data; the skin is applied by Start, so this has to be called before the
  // character's first frame to choose the skin it begins with.
  m_LobbyCharacterData = std::move(i_LobbyCharacterData);
  m_MiniGame = i_MiniGame;
}

void CharacterBase::Start() {
  if (m_LobbyCharacterData) UpdateSkin(m_LobbyCharacterData->SkinName());
  onStarted();
}

void CharacterBase::OnEnable() {
  // Tied to enabling, so a disabled character does not react to the countdown; OnDisable drops the
  // subscription.
  m_CountdownSubscription =
      CharacterSignals::CountdownFinishedListeners.Subscribe([this] { levelStartedCallback(); });
}

void CharacterBase::OnDisable() {
  Engine::Tweening::Kill(transform());
  m_CountdownSubscription.Reset();
}

void CharacterBase::levelStartedCallback() {
  // Only the pistol duel has an animation cue at the countdown's end; in the other mini-games just
  // the onLevelStarted hook runs.
  if (CharacterSignals::CurrentMiniGame() == eMiniGameType::PistolDuel) {
    SetTrigger(eParameter::PistolDuelAim);
  }
  onLevelStarted();
}

void CharacterBase::AddGestureCount(int i_Add) {
  m_GestureCount += i_Add;
  onGestureCountChanged();
}

void CharacterBase::UpdateSkin(const std::string& i_SkinName) {
  const Data::GameConfigDev* dev = Data::GameConfigDev::Instance();
  const Data::SkinTemplateData* entry = dev ? dev->Prefabs.Skins.GetSkin(i_SkinName) : nullptr;
  // A missing configuration, catalogue entry or registered prefab all end in the same warning. The
  // return comes before onSkinReplacing, so the hooks do not run for a request that changes
  // nothing.
  const Engine::Prefab* prefab =
      entry ? ZandrelSDKSlim::PrefabLibrary::Find(entry->Prefab) : nullptr;
  if (prefab == nullptr) {
    Engine::Log::Warning("CharacterBase: no skin template for \"" + i_SkinName +
                         "\"; the character keeps its skin (the skin catalogue needs a template "
                         "registered in the prefab library)");
    return;
  }

  onSkinReplacing();
  // The character's own pose is the fallback for a first skin; an existing skin's pose replaces it
  // below.
  Engine::Vector3 position = transform().position();
  Engine::Quaternion rotation = transform().rotation();
  SkinBase* skin = m_Skin.Get();
  // A skin object that still bears the template's exact name is kept and only relabelled and
  // rescaled, with no new instance.
  if (skin != nullptr && skin->gameObject().name() == prefab->name) {
    skin->SetSkinName(i_SkinName);
    skin->transform().SetLocalScale(Engine::Vector3::one());
  } else {
    if (skin != nullptr) {
      // The old skin's world pose is read before it is destroyed, so the new body appears where
      // the old one stood, even if that had moved away from the character's root.
      position = skin->transform().position();
      rotation = skin->transform().rotation();
      world().Destroy(&skin->gameObject());
    }
    Engine::GameObject* parent = m_SkinParent ? &m_SkinParent->gameObject() : &gameObject();
    Engine::GameObject& created = world().Instantiate(*prefab, parent, position, rotation);
    created.SetName(InstanceName(prefab->name));
    // Empty when the template's root has no SkinBase. The hook and routine below still run, but
    // skinUpdatedFinish then returns early and SetTrigger does nothing.
    m_Skin = created.GetComponent<SkinBase>();
    if (m_Skin) {
      m_Skin->SetSkinName(i_SkinName);
      m_Skin->transform().SetLocalScale(Engine::Vector3::one());
    } else {
      Engine::Log::Warning("CharacterBase: the skin template \"" + prefab->name +
                           "\" has no skin component on its root");
    }
  }
  onSkinReplaced();
  // Puppet, muscle and trigger set-up waits for the next frame, so it is not yet done when
  // UpdateSkin returns.
  StartCoroutine(skinUpdatedRoutine());
}

Engine::Routine CharacterBase::skinUpdatedRoutine() {
  co_await Engine::NextFrame();
  skinUpdatedFinish();
}

void CharacterBase::skinUpdatedFinish() {
  // Reads the member afresh instead of a pointer captured a frame earlier, as the skin may have
  // been replaced or destroyed in between.
  SkinBase* skin = m_Skin.Get();
  if (skin == nullptr) return;
  switch (CharacterSignals::CurrentMiniGame()) {
    case eMiniGameType::Running:
      skin->EnablePuppet(-1.0f);
      skin->SetMuscleData(eMusclePropType::RunnerGame);
      break;
    case eMiniGameType::PistolDuel:
      skin->EnablePuppet(-1.0f);
      skin->SetMuscleData(eMusclePropType::PistolDuelGame);
      SetTrigger(eParameter::PistolDuelIdle);
      break;
    case eMiniGameType::MagicDuel: {
      skin->EnablePuppet(-1.0f);
      skin->SetMuscleData(eMusclePropType::MagicDuelGame);
      SetTrigger(eParameter::MagicDuelIdle);
      const Data::GameConfig* config = Data::GameConfig::Instance();
      // Without a configuration the delay is 0, and the attack trigger follows the idle one
      // without a wait.
      const float delay = config ? config->Settings.MiniGames.MagicDuel.DelayToStartAttack : 0.0f;
      StartCoroutine(startMagicDuelAttackCoroutine(delay));
      break;
    }
    case eMiniGameType::Climbing:
      break;  // the climb keeps the puppet as the skin has it
    case eMiniGameType::BalloonsWar:
      skin->DisablePuppet(-1.0f);
      SetTrigger(eParameter::BalloonWarsIdle);
      break;
  }
}

Engine::Routine CharacterBase::startMagicDuelAttackCoroutine(float i_Delay) {
  // A delay of zero or less skips the await altogether, so the trigger is set in the routine's
  // first step.
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  SetTrigger(eParameter::MagicDuelAttack);
}

void CharacterBase::StartPistolDuelShootAnimation() { SetTrigger(eParameter::PistolDuelShoot); }

CharacterFoot* CharacterBase::GetFoot(eFootType i_Foot) const {
  const SkinBase* skin = m_Skin.Get();
  return skin ? skin->GetFoot(i_Foot) : nullptr;
}

// The animator is looked up through the current skin on each call, so triggers follow a skin
// change. With no skin or animator the trigger is dropped, not kept for later.
void CharacterBase::SetTrigger(eParameter i_Parameter) {
  const SkinBase* skin = m_Skin.Get();
  Engine::Animator* animator = skin ? skin->Animator() : nullptr;
  if (animator != nullptr) animator->SetTrigger(Data::GameConstants::Name(i_Parameter));
}

}  // namespace ZR::Game::Characters
