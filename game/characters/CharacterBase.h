// The common base of every contestant body in a mini-game: the player's character and every
// computer opponent. A mini-game creates it from a template, binds it to a roster record and to
// itself, and drives it through the operations below. The character owns one skin (the visible,
// animated and physical body) and reports its outcome through StateUpdatedListeners, the one fact
// the rest of the game listens to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/characters/SkinBase.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Characters {

class CharacterBase : public Engine::Component {
 public:
  enum class eCharacterType : int32_t { Enemy = 0, Player = 1 };
  using eFootType = Characters::eFootType;
  enum class eState : int32_t { Run = 0, Victory = 1, Defeat = 2 };

  // Why a character was knocked out (no mini-game creates one yet).
  struct DieData {
    enum class eReason : int32_t { Character = 0, Spike = 1 };
    explicit DieData(eReason i_Reason) : reason(i_Reason) {}
    eReason reason;
  };

  // Raised on every assignment of State, also when the value does not change.
  static inline Engine::Event<CharacterBase&, eState> StateUpdatedListeners;

  virtual eCharacterType TypeCharacter() const { return eCharacterType::Enemy; }
  virtual bool IsMainPlayer() const { return false; }

  eState State() const { return m_State; }
  // Only mini-games assign it, at their end.
  void SetState(eState i_State);

  SkinBase* Skin() const { return m_Skin.Get(); }
  const Data::LobbyCharacterPtr& LobbyCharacterData() const { return m_LobbyCharacterData; }
  Engine::Component* MiniGame() const { return m_MiniGame.Get(); }
  int GestureCount() const { return m_GestureCount; }

  // Binds the roster record and the owning mini-game (a component implementing
  // IMiniGameActions); called right after creation, before the character's first frame.
  void Init(Data::LobbyCharacterPtr i_LobbyCharacterData, Engine::Component* i_MiniGame);
  // One more action of this character (an accepted gesture or a computer move).
  void AddGestureCount(int i_Add);
  // Puts the named look on the character: the catalogue's template for the name (its first
  // template for an unknown name), reusing the current skin when it is that template's own object;
  // one frame later the mini-game's set-up of the skin runs.
  void UpdateSkin(const std::string& i_SkinName);
  // The pistol duel's shot.
  void StartPistolDuelShootAnimation();
  // The foot that takes the next step; null without a skin.
  CharacterFoot* GetFoot(eFootType i_Foot) const;

  // --- wiring by the template builder ---------------------------------------------------------
  void SetSkinParent(Engine::Transform* i_Parent) { m_SkinParent = i_Parent; }
  // A skin placed in the template.
  void SetSkin(SkinBase* i_Skin) { m_Skin = i_Skin; }

 protected:
  CharacterBase() = default;

  // Skin at start, then the subclass's own start.
  void Start() final;
  void OnEnable() override;
  void OnDisable() override;

  // The start countdown ended: the pistol duel aims, then the subclass reacts.
  void levelStartedCallback();
  // The mini-game's set-up of a fresh skin, one frame after UpdateSkin.
  virtual void skinUpdatedFinish();
  // The magic duel's first attack, after a delay (at once for none).
  Engine::Routine startMagicDuelAttackCoroutine(float i_Delay);

  // Subclass hooks.
  virtual void onStarted() {}
  virtual void onLevelStarted() {}
  virtual void onGestureCountChanged() {}
  // Around the change of skin: before the old skin may go, after the new one is in place.
  virtual void onSkinReplacing() {}
  virtual void onSkinReplaced() {}

  void SetTrigger(Data::GameConstants::eCharacterAnimatorParameters i_Parameter);

  int m_GestureCount = 0;

 private:
  Engine::Routine skinUpdatedRoutine();

  Engine::Ref<Engine::Transform> m_SkinParent;
  Engine::Ref<SkinBase> m_Skin;
  Engine::Ref<Engine::Component> m_MiniGame;
  eState m_State = eState::Run;
  Data::LobbyCharacterPtr m_LobbyCharacterData;
  Engine::Subscription m_CountdownSubscription;
};

}  // namespace ZR::Game::Characters
