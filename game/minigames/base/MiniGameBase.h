// The contract every mini-game keeps: it tells the screens when it is ready, hears every finished
// stroke of the player, answers each with one verdict, moves player and opponents through the same
// move operation and finally gives every character its outcome. The base only does the wiring and
// the bookkeeping; what a gesture means and what a move is belongs to each mini-game.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/IMiniGameActions.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/GestureVerdict.h"
#include "game/gestures/IGestureAcceptor.h"

namespace ZR::Game::MiniGames {

class MiniGameBase : public Engine::Component,
                     public Objects::IGestureAcceptor,
                     public Characters::IMiniGameActions {
 public:
  using eType = Data::GestureType::eType;
  using CharacterBase = Characters::CharacterBase;

  // A mini-game is ready to be played (the screens open the start countdown).
  static inline Engine::Event<MiniGameBase&> IsReadyListeners;
  // The verdict on every gesture of the player that reached the mini-game. It is the very event
  // the stroke's trail, the haptics and the praise effects already listen to.
  static inline Engine::Event<bool>& GestureResultListeners = Objects::GestureVerdict::Listeners;

  // Whether the ready event goes out on the first frame (a mini-game with an intro clears it and
  // sends the event itself later).
  bool IsAutoStart() const { return m_IsAutoStart; }
  void SetIsAutoStart(bool i_IsAutoStart) { m_IsAutoStart = i_IsAutoStart; }
  const std::vector<Engine::Ref<CharacterBase>>& GetCharacters() const { return m_Characters; }

  // --- overridable operations, in slot order (the lifecycle hooks come first, below) ---------
  // The gesture types acceptable right now; the capture recognises only these.
  std::vector<eType> GetGestures() override { return {}; }
  // One step of progress for that character; tolerated after the game has been decided.
  void CreateAction(CharacterBase& i_Character) override { (void)i_Character; }
  virtual void ShowTutorialMask() {}
  virtual void HideTutorialMask(float i_Delay) { (void)i_Delay; }
  // Where the tutorial's pointing hint goes.
  virtual Engine::Vector3 GetHintPosition() { return Engine::Vector3::zero(); }

 protected:
  MiniGameBase() = default;

  // The ready event when automatic, then the mini-game's own first frame.
  void Start() final;
  // The level-started and gesture subscriptions live exactly while the mini-game is enabled.
  void OnEnable() final;
  void OnDisable() final;

  virtual void onStart() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // The start countdown is over and the level runs.
  virtual void levelStartedCallback() {}
  // The result of every finished stroke of the player: a gesture type, or None when nothing
  // matched. A mini-game answers each call with exactly one sendGestureEvent.
  virtual void inputGestureCallback(eType i_GestureType) { (void)i_GestureType; }

  void sendReadyEvent() { IsReadyListeners.Raise(*this); }
  void sendGestureEvent(bool i_IsCorrect) { GestureResultListeners.Raise(i_IsCorrect); }
  // The first character whose type is Player; null when every character is an opponent.
  CharacterBase* getPlayer() const;

  // Every character this mini-game created, in creation order.
  std::vector<Engine::Ref<CharacterBase>> m_Characters;
  bool m_IsAutoStart = true;

 private:
  Engine::Subscription m_LevelStartedSubscription;
  Engine::Subscription m_GestureSubscription;
};

}  // namespace ZR::Game::MiniGames
