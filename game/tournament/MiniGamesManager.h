// The round rules in the scene: on every draw it picks the next mini-game, its contestants and
// how many of them qualify; it counts finishes while the mini-game runs, closes the round with
// random winners for the open places, and spawns the chosen mini-game under the level root.
// A thin facade over MiniGameSelector, RoundRules and MiniGameCurrentData.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/core/GameConstants.h"
#include "game/core/Singleton.h"
#include "game/tournament/MiniGameCurrentData.h"
#include "game/tournament/MiniGameSelector.h"

namespace ZR::Game::Managers {

class MiniGamesManager final : public ZandrelSDKSlim::Singleton<MiniGamesManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.MiniGamesManager";
  using eMiniGameType = Data::GameConstants::eMiniGameType;
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // One template per mini-game (editor-set); an empty slot spawns nothing.
  struct PrefabsData {
    Engine::Prefab RunningMiniGame;
    Engine::Prefab PistolDuelMiniGame;
    Engine::Prefab MagicDuelMiniGame;
    Engine::Prefab ClimbingMiniGame;
    Engine::Prefab BalloonMiniGame;

    // The slot of that mini-game; null for a value that names none.
    Engine::Prefab* Of(eMiniGameType i_Type);
    const Engine::Prefab* Of(eMiniGameType i_Type) const {
      return const_cast<PrefabsData*>(this)->Of(i_Type);
    }
  };

  // The mini-game of a new round, once its round is set up.
  static inline Engine::Event<eMiniGameType> NewMiniGameSelectedListeners;
  // (finished so far, qualified places) after every counted finish.
  static inline Engine::Event<int, int> FinishedCountUpdatedListeners;

  eMiniGameType CurrentMiniGame() const { return selector().CurrentMiniGame(); }
  // With no current round each of these reads 1.
  int PlayerCount() const;
  int QualifiedCount() const;
  int FinishedCount() const;
  // The round decides the tournament: one qualifier and everyone still in plays.
  bool IsFinalRound() const;

  // The contestant at that position of the round (clamped; index 0 is the player); null with no
  // round or an empty one.
  Data::LobbyCharacterPtr GetMiniGameCharacter(int i_Index) const;
  // A contestant reached the goal or survived; the first QualifiedCount win.
  void AddCharacterFinished(const Data::LobbyCharacterPtr& i_Character);
  // Closes the round: open qualified places go to random contestants still undecided.
  void MiniGamesCharacterFinishRace();

  // Make that mini-game current and set up its round.
  void SetRunning() { setUpRound(eMiniGameType::Running); }
  void SetPistolDuel() { setUpRound(eMiniGameType::PistolDuel); }
  void SetMagicDuel() { setUpRound(eMiniGameType::MagicDuel); }
  void SetClimbing() { setUpRound(eMiniGameType::Climbing); }
  void SetBalloonWar() { setUpRound(eMiniGameType::BalloonsWar); }
  // The same for a mini-game given by its type.
  void SetMiniGame(eMiniGameType i_Type) { setUpRound(i_Type); }

  const std::optional<Data::MiniGameCurrentData>& MiniGameCurrentData() const {
    return m_MiniGameCurrentData;
  }

  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void gameCycleUpdatedCallback(eGameCycleType i_Type);
  void searchMiniGame();
  void setUpRound(eMiniGameType i_Type);
  void setUpRound(int i_PlayerCount, int i_Requested);
  Engine::Routine spawnNextFrame();
  MiniGameSelector& selector() const;

  PrefabsData m_PrefabsData;
  mutable std::unique_ptr<MiniGameSelector> m_Selector;  // made from the settings on first use
  std::optional<Data::MiniGameCurrentData> m_MiniGameCurrentData;
  Engine::RoutineHandle m_SpawnRoutine;
  Engine::Subscription m_GameCycleSubscription;
};

}  // namespace ZR::Game::Managers
