// The lobby roster in the scene: fills the lobby with named contestants at the start of a
// tournament, hands each round its contestants, and after each mini-game decides who qualifies,
// eliminates the others one by one, and tells the game cycle whether the tournament goes on.
// All waits are in real time. A thin facade over LobbyRoster and RoundRules; the lobby scene is
// reached through ILobbyView.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/core/GameConstants.h"
#include "game/core/Singleton.h"
#include "game/tournament/ILobbyView.h"
#include "game/tournament/LobbyRoster.h"

namespace Engine {
class GameObject;
}

namespace ZR::Game::Managers {

class LobbyManager final : public ZandrelSDKSlim::Singleton<LobbyManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.LobbyManager";
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // The lobby is full; the game cycle moves on to the draw.
  static inline Engine::Event<> SearchCompletedListeners;
  // The eliminations are over and the survivors celebrate.
  static inline Engine::Event<> FallAnimationCompletedListeners;
  // The qualification has been shown; true when it was the final.
  static inline Engine::Event<bool> QualifiedCompletedListeners;

  int CharacterCount() const { return m_Roster.CharacterCount(); }
  int CharacterInGameCount() const { return m_Roster.CharacterInGameCount(); }
  const std::vector<Data::LobbyCharacterPtr>& CharacterDatas() const {
    return m_Roster.CharacterDatas();
  }

  // The lobby instance's view, created under the level root when there is none; null without a
  // lobby template (or one whose root does not implement the view).
  ILobbyView* CurrentLobby();
  Engine::GameObject* CurrentLobbyObject() const { return m_Lobby.Get(); }

  // For the round rules: everyone still in becomes undecided; the player first, then random
  // contestants still in, up to i_Count.
  std::vector<Data::LobbyCharacterPtr> InitAndGetMiniGameCharacter(int i_Count) {
    return m_Roster.InitAndGetMiniGameCharacter(i_Count);
  }

  // The lobby scene's template (editor-set).
  void SetLobbyPrefab(Engine::Prefab i_Prefab) { m_LobbyPrefab = std::move(i_Prefab); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void gameCycleUpdatedCallback(eGameCycleType i_Type);
  void startWelcome();
  void startSearch();
  void startQualified();
  void startWinner();
  Engine::Routine searchRoutine();
  Engine::Routine qualifiedRoutine(std::vector<Data::LobbyCharacterPtr> i_Fallers);
  void lowerBestRanking(int i_Place);

  Engine::Prefab m_LobbyPrefab;
  Engine::Ref<Engine::GameObject> m_Lobby;
  LobbyRoster m_Roster;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Managers
