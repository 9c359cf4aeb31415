// The round rules in the scene.
#include "game/tournament/MiniGamesManager.h"

#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/RoundRules.h"

namespace ZR::Game::Managers {

namespace {

// Null while no config is loaded. Callers then carry on with an empty mini-game pool or a default
// range.
const Data::MiniGamesData* Settings() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? &config->Settings.MiniGames : nullptr;
}

// Checks for the lobby first, so that asking for a count never calls Instance() without one; no
// lobby counts as 0 contestants.
int InTournament() {
  return LobbyManager::IsInstanceNull() ? 0 : LobbyManager::Instance().CharacterInGameCount();
}

// The characters read the mini-game being played from here (they may not include the tournament).
const bool kMiniGameSourceInstalled = [] {
  // Installed during static initialisation, before any manager exists; that works because the
  // lambda looks the manager up on each call and answers Running until there is one.
  Characters::CharacterSignals::s_MiniGameSource = [] {
    return MiniGamesManager::IsInstanceNull() ? Data::GameConstants::eMiniGameType::Running
                                              : MiniGamesManager::Instance().CurrentMiniGame();
  };
  return true;
}();

}  // namespace

// Built on first use, even from a const getter such as CurrentMiniGame(). The two lists are handed
// over once, so the config must be loaded before the first call; later settings changes do not
// reach an existing selector. The position in the opening order is kept outside it, through
// MiniGameSortData.
MiniGameSelector& MiniGamesManager::selector() const {
  if (!m_Selector) {
    const Data::MiniGamesData* settings = Settings();
    m_Selector = std::make_unique<MiniGameSelector>(
        settings ? settings->MiniGames : std::vector<eMiniGameType>{},
        settings ? settings->MiniGameSort.m_MiniGames : std::vector<eMiniGameType>{},
        MiniGameSelector::SortIndexStore{
            [] { return Data::MiniGameSortData::MiniGameSortIndex(); },
            [](int i_Index) { Data::MiniGameSortData::SetMiniGameSortIndex(i_Index); }});
  }
  return *m_Selector;
}

int MiniGamesManager::PlayerCount() const {
  return m_MiniGameCurrentData ? m_MiniGameCurrentData->PlayerCount() : 1;
}

int MiniGamesManager::QualifiedCount() const {
  return m_MiniGameCurrentData ? m_MiniGameCurrentData->QualifiedCount : 1;
}

int MiniGamesManager::FinishedCount() const {
  return m_MiniGameCurrentData ? m_MiniGameCurrentData->FinishedCountNow : 1;
}

// Passes has_value() separately because the counts read 1 without a round. A duel with 2
// contestants still in is the final; the same duel with 4 still in is not.
bool MiniGamesManager::IsFinalRound() const {
  return RoundRules::IsFinalRound(m_MiniGameCurrentData.has_value(), QualifiedCount(),
                                  PlayerCount(), InTournament());
}

Data::LobbyCharacterPtr MiniGamesManager::GetMiniGameCharacter(int i_Index) const {
  return m_MiniGameCurrentData ? m_MiniGameCurrentData->GetCharacter(i_Index) : nullptr;
}

void MiniGamesManager::AddCharacterFinished(const Data::LobbyCharacterPtr& i_Character) {
  if (!m_MiniGameCurrentData) return;
  // A refused report (not in the round, or already settled) ends here, so listeners hear only of
  // finishes that counted.
  if (!m_MiniGameCurrentData->AddCharacterFinished(i_Character)) return;
  FinishedCountUpdatedListeners.Raise(m_MiniGameCurrentData->FinishedCountNow,
                                      m_MiniGameCurrentData->QualifiedCount);
}

// Settles the remaining results without raising FinishedCountUpdatedListeners; code that needs the
// final results must read them after this call.
void MiniGamesManager::MiniGamesCharacterFinishRace() {
  if (!m_MiniGameCurrentData || m_MiniGameCurrentData->LobbyCharacterDatas.empty()) return;
  m_MiniGameCurrentData->FinishRace();
}

void MiniGamesManager::OnEnable() {
  m_GameCycleSubscription = GameCycleManager::UpdateListeners.Subscribe(
      [this](eGameCycleType i_Type) { gameCycleUpdatedCallback(i_Type); });
}

// The callback captures this, so the subscription must not outlive the enabled state.
void MiniGamesManager::OnDisable() { m_GameCycleSubscription.Reset(); }

void MiniGamesManager::gameCycleUpdatedCallback(eGameCycleType i_Type) {
  // A spawn still waiting for its frame belongs to a phase that has just been left (or
  // re-entered, which starts its own): it must not land in the lobby or twice.
  StopCoroutine(m_SpawnRoutine);
  m_SpawnRoutine = {};
  switch (i_Type) {
    case eGameCycleType::LobbyWelcome:
      selector().Refill();
      break;
    case eGameCycleType::SearchMiniGame:
      searchMiniGame();
      break;
    case eGameCycleType::MiniGame:
      LevelSpawner::ClearRoot();
      m_SpawnRoutine = StartCoroutine(spawnNextFrame());
      break;
    // Other phases only cancel a pending spawn. The round data stays as it was, so its counts and
    // results remain readable until the next set-up replaces them.
    default:
      break;
  }
}

// The event comes last so that listeners already see the new round's contestants and counts. The
// public Set... methods set up a round without raising it.
void MiniGamesManager::searchMiniGame() {
  MiniGameSelector& games = selector();
  setUpRound(games.Draw());
  NewMiniGameSelectedListeners.Raise(games.CurrentMiniGame());
}

void MiniGamesManager::setUpRound(eMiniGameType i_Type) {
  // Repeats what Draw() has already done for a drawn game, but is needed when a Set... method
  // chose it.
  selector().SetCurrentMiniGame(i_Type);
  if (RoundRules::IsDuel(i_Type)) {
    setUpRound(RoundRules::k_DuelPlayerCount, RoundRules::k_DuelQualifiedCount);
    return;
  }
  const Data::MiniGamesData* settings = Settings();
  // Without settings this stays default-constructed, and GetPlayerCount works from that.
  Data::RangeIntValue range;
  if (settings != nullptr) {
    switch (i_Type) {
      case eMiniGameType::Climbing:
        range = settings->Climbing.m_PlayerCount;
        break;
      case eMiniGameType::BalloonsWar:
        range = settings->BalloonWar.m_PlayerCount;
        break;
      // Duels have already returned above, so this serves Running and any value without a range of
      // its own.
      default:
        range = settings->Running.m_PlayerCount;
        break;
    }
  }
  const int players = RoundRules::GetPlayerCount(range, InTournament());
  // Half the players are asked for. With 6 players and 10 still in, 3 qualify; with 6 players and
  // 6 still in, it is the final and QualifiedCount cuts the 3 to 1.
  setUpRound(players, players / 2);
}

// Shared end of both paths. Without a lobby the round still exists but has no contestants, so
// PlayerCount() reads 0, not the 1 of having no round. Drawing contestants also resets everyone
// still in to undecided, including those who sit this round out.
void MiniGamesManager::setUpRound(int i_PlayerCount, int i_Requested) {
  const int qualified = RoundRules::QualifiedCount(i_PlayerCount, i_Requested, InTournament());
  std::vector<Data::LobbyCharacterPtr> contestants;
  if (!LobbyManager::IsInstanceNull()) {
    contestants = LobbyManager::Instance().InitAndGetMiniGameCharacter(i_PlayerCount);
  }
  // Replaces the previous round, so references into the old data end here.
  m_MiniGameCurrentData.emplace(std::move(contestants), qualified);
}

Engine::Prefab* MiniGamesManager::PrefabsData::Of(eMiniGameType i_Type) {
  switch (i_Type) {
    case eMiniGameType::Running:
      return &RunningMiniGame;
    case eMiniGameType::PistolDuel:
      return &PistolDuelMiniGame;
    case eMiniGameType::MagicDuel:
      return &MagicDuelMiniGame;
    case eMiniGameType::Climbing:
      return &ClimbingMiniGame;
    case eMiniGameType::BalloonsWar:
      return &BalloonMiniGame;
  }
  return nullptr;
}

Engine::Routine MiniGamesManager::spawnNextFrame() {
  // One frame, so the lobby just removed from the level root is gone before the mini-game comes.
  co_await Engine::NextFrame();
  // The wait is over, so the handle is dropped and a later phase change has nothing to stop.
  m_SpawnRoutine = {};
  // Only the drawn mini-game's own template: a slot without one spawns nothing rather than
  // another game in its place.
  if (const Engine::Prefab* prefab = m_PrefabsData.Of(CurrentMiniGame())) {
    LevelSpawner::SpawnUnderRoot(*prefab);
  }
}

}  // namespace ZR::Game::Managers
