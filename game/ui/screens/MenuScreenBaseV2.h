// The base of every game screen. The screen listens to the session events, the tournament phase,
// the mini-game draw and the mini-game's readiness, translates each into one eTypeEvent, and
// opens on the events of its show list and closes on those of its hide list. Open means its
// content (m_Root) is active; the opening can wait a real-time delay and play the elements' show
// animations, the closing plays their hide animations first. The last request always wins.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/core/GameConstants.h"
#include "game/ui/screens/MenuScreenBase.h"

namespace ZR::Game::MiniGames {
class MiniGameBase;
}

namespace ZR::Game::UI {

class MenuObject;

class MenuScreenBaseV2 : public ZandrelSDKSlim::MenuScreenBase {
 public:
  using eGameCycleType = Data::GameConstants::eGameCycleType;
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  // Stored by number in the screens' settings; 1 and 5 are unused.
  enum class eTypeEvent : int32_t {
    Start = 0,
    MiniGameWin = 2,
    MiniGameFail = 3,
    Restart = 4,
    Continue = 6,
    LobbyWelcome = 7,
    LobbySearch = 8,
    SearchMiniGame = 9,
    MiniGame = 10,
    LobbyQualified = 11,
    GameWin = 12,
    MiniGameReady = 13,
  };

  // The event a phase raises; SearchMiniGame raises none (the draw's announcement does).
  static bool EventOfPhase(eGameCycleType i_Phase, eTypeEvent& o_Event);

  // Editor-set.
  std::vector<eTypeEvent> m_ShowEvents;
  std::vector<eTypeEvent> m_HideEvents;
  Engine::Ref<Engine::GameObject> m_Root;
  float m_DelayToOpen = 0.0f;  // real seconds
  bool m_IsUseAnimationOpen = false;
  bool m_IsUseAnimationClose = false;

  eTypeEvent LastCloseEvent() const { return m_LastCloseEvent; }
  bool IsOpen() const { return m_Root && m_Root->activeSelf(); }

  void OpenAnim() override;
  void CloseAnim() override;
  void OpenDebug() override;
  void CloseDebug() override;

 protected:
  MenuScreenBaseV2() = default;

  void Start() override;
  void OnDestroy() override;

  // The six sources, in the framework's slot order.
  virtual void levelStartedCallback();
  virtual void gameResetCallback();
  virtual void levelContinueCallback();
  virtual void gameCycleUpdatedCallback(eGameCycleType i_Type);
  virtual void miniGameReadyCallback(MiniGames::MiniGameBase* i_MiniGame);
  virtual void miniGameSelectedCallback(eMiniGameType i_Type);

  // Opens when e is a show event, then closes when it is a hide event.
  void handleEvent(eTypeEvent i_Event);

 private:
  Engine::Routine openRoutine();
  Engine::Routine closeRoutine(bool i_IsAnimate);
  void stopRoutines();
  std::vector<MenuObject*> activeElements() const;

  eTypeEvent m_LastCloseEvent = eTypeEvent::Start;
  Engine::RoutineHandle m_OpenAnimCoroutine;
  Engine::RoutineHandle m_CloseAnimCoroutine;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::UI

template <>
struct Engine::EnumNames<ZR::Game::UI::MenuScreenBaseV2::eTypeEvent> {
  using E = ZR::Game::UI::MenuScreenBaseV2::eTypeEvent;
  static constexpr Engine::EnumName<E> Names[] = {
      {E::Start, "Start"},
      {E::MiniGameWin, "MiniGameWin"},
      {E::MiniGameFail, "MiniGameFail"},
      {E::Restart, "Restart"},
      {E::Continue, "Continue"},
      {E::LobbyWelcome, "LobbyWelcome"},
      {E::LobbySearch, "LobbySearch"},
      {E::SearchMiniGame, "SearchMiniGame"},
      {E::MiniGame, "MiniGame"},
      {E::LobbyQualified, "LobbyQualified"},
      {E::GameWin, "GameWin"},
      {E::MiniGameReady, "MiniGameReady"},
  };
};
