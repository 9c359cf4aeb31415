// The lobby roster in the scene.
#include "game/tournament/LobbyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tournament/RoundRules.h"

namespace ZR::Game::Managers {

namespace {

// The lobby settings, or their defaults when no configuration is loaded.
const Data::LobbyData& Settings() {
  // The default is static because the function returns a reference, which has to stay valid after
  // the call; searchRoutine and qualifiedRoutine hold on to it across their waits.
  static const Data::LobbyData k_Defaults;
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? config->Settings.Lobby : k_Defaults;
}

// Null without a configuration, so callers need a fallback. The pointer is non-const because the
// search draws skins and names from these pools.
Data::CharacterEnemyData* EnemyPools() {
  Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? &config->Characters.CharacterEnemy : nullptr;
}

std::string PlayerSkin() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? config->Characters.CharacterPlayer.m_Skin : std::string();
}

}  // namespace

// Returns the live view or spawns a new lobby. Callers ask again after each wait instead of
// keeping the pointer, since the lobby object can be removed while a routine is suspended. A null
// result must be tolerated: the roster and the events carry on without a view.
ILobbyView* LobbyManager::CurrentLobby() {
  Engine::GameObject* lobby = m_Lobby.Get();
  // A lobby removed with the level root may still exist until the end of the frame.
  if (lobby == nullptr || lobby->IsDestroying()) {
    m_Lobby.Reset();
    // The root is emptied before the spawn, so the new lobby does not join leftovers of the
    // previous phase.
    LevelSpawner::ClearRoot();
    lobby = LevelSpawner::SpawnUnderRoot(m_LobbyPrefab, Engine::Vector3::zero(),
                                         Engine::Quaternion::identity());
    if (lobby == nullptr) return nullptr;
    m_Lobby = lobby;
  }
  return lobby->GetComponentInChildren<ILobbyView>(true);
}

void LobbyManager::OnEnable() {
  // The callbacks capture this, so their subscriptions are kept in m_Subscriptions and end when
  // OnDisable clears it.
  m_Subscriptions.push_back(GameCycleManager::UpdateListeners.Subscribe(
      [this](eGameCycleType i_Type) { gameCycleUpdatedCallback(i_Type); }));
  // The roster itself is rebuilt by the welcome phase that follows a reset.
  m_Subscriptions.push_back(
      ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([this] { StopAllCoroutines(); }));
}

void LobbyManager::OnDisable() { m_Subscriptions.clear(); }

// Phases outside these four leave the roster and the lobby as they are; the roster has to outlive
// the mini-game between two lobby visits.
void LobbyManager::gameCycleUpdatedCallback(eGameCycleType i_Type) {
  switch (i_Type) {
    case eGameCycleType::LobbyWelcome:
      startWelcome();
      break;
    case eGameCycleType::LobbySearch:
      startSearch();
      break;
    case eGameCycleType::LobbyQualified:
      startQualified();
      break;
    case eGameCycleType::LobbyWinner:
      startWinner();
      break;
    default:
      break;
  }
}

// Starts a tournament from nothing. Running routines are stopped first, because a search or
// elimination left over from the last tournament would go on changing the roster that is cleared
// below.
void LobbyManager::startWelcome() {
  StopAllCoroutines();
  LevelSpawner::ClearRoot();
  // Dropping the reference makes the next CurrentLobby call spawn a fresh instance instead of
  // finding the old one.
  m_Lobby.Reset();
  ILobbyView* lobby = CurrentLobby();
  if (lobby != nullptr) lobby->StartWelcome();

  m_Roster.Clear();
  // The player has to be the first entry: LobbyRoster takes the front of the list as the player
  // when it builds a round.
  const Data::LobbyCharacterPtr player =
      m_Roster.Add(PlayerSkin(), StorageManager::Instance().PlayerName(), true);
  if (lobby != nullptr) lobby->AddIdleCharcter(player);
}

void LobbyManager::startSearch() {
  if (ILobbyView* lobby = CurrentLobby()) lobby->StartSearch();
  StartCoroutine(searchRoutine());
}

// Fills the roster in timed batches up to the target, then raises SearchCompletedListeners. Every
// arrival joins the roster first and the view second, so the count is right even without a lobby
// object.
Engine::Routine LobbyManager::searchRoutine() {
  const Data::LobbyData& settings = Settings();
  Data::CharacterEnemyData* pools = EnemyPools();
  if (pools != nullptr) pools->InitNewGame();
  if (ILobbyView* lobby = CurrentLobby()) lobby->StartDance();

  // Read once, so the loop condition, the batch cap and the ranking below all use the same number.
  const int target = settings.CharacterCount.Value();
  co_await Engine::RealSeconds(settings.Search.DelayFirst);
  while (m_Roster.CharacterCount() < target) {
    co_await Engine::RealSeconds(settings.Search.Delay.Value());
    // At least one arrival each time, or a lobby configured with none would never fill.
    const int arriving =
        std::min(std::max(settings.Search.Add.Value(), 1), target - m_Roster.CharacterCount());
    // With a target of 20, 18 present and an Add value of 5, arriving is min(5, 2) = 2, so the
    // last batch cannot overshoot.
    for (int i = 0; i < arriving; ++i) {
      std::string skin = pools != nullptr ? pools->GetNewSkinName() : std::string();
      // Without pools the contestants share an empty skin and a fixed name, and the lobby still
      // fills.
      std::string name = pools != nullptr ? pools->Names.GetNewName() : std::string("Name");
      const Data::LobbyCharacterPtr arrival = m_Roster.Add(std::move(skin), std::move(name), false);
      if (ILobbyView* lobby = CurrentLobby()) lobby->AddDanceCharcter(arrival);
    }
  }
  // Being in a full lobby already counts as a place: with 20 contestants, a stored best of 50
  // drops to 20.
  lowerBestRanking(target);
  co_await Engine::RealSeconds(settings.Search.DelayLast);
  SearchCompletedListeners.Raise();
}

// Settles the results at once, then lets qualifiedRoutine play the falls. Without a
// MiniGamesManager the round counts as one player with one qualifier.
void LobbyManager::startQualified() {
  int roundPlayers = 1;
  int roundQualified = 1;
  if (!MiniGamesManager::IsInstanceNull()) {
    roundPlayers = MiniGamesManager::Instance().PlayerCount();
    roundQualified = MiniGamesManager::Instance().QualifiedCount();
  }
  const int target =
      RoundRules::SurvivorTarget(m_Roster.CharacterInGameCount(), roundPlayers, roundQualified);
  // Qualify marks the losers as failed but leaves IsInGame true, so the loop below still places
  // them in the lobby, from where they fall one at a time.
  std::vector<Data::LobbyCharacterPtr> fallers = m_Roster.Qualify(target);

  if (ILobbyView* lobby = CurrentLobby()) {
    lobby->StartQualified();
    for (const Data::LobbyCharacterPtr& c : m_Roster.CharacterDatas()) {
      if (c->IsInGame) lobby->AddIdleCharcter(c);
    }
  }
  StartCoroutine(qualifiedRoutine(std::move(fallers)));
}

// Takes the list by value so that it lives in the coroutine across the waits. Fallers leave in
// random order, and the number left afterwards decides between the final and another round.
Engine::Routine LobbyManager::qualifiedRoutine(std::vector<Data::LobbyCharacterPtr> i_Fallers) {
  const Data::QualifiedData& settings = Settings().Qualified;
  co_await Engine::RealSeconds(settings.DelayStart);
  while (!i_Fallers.empty()) {
    const size_t pick =
        static_cast<size_t>(Engine::Random::Below(static_cast<int>(i_Fallers.size())));
    // The shared pointer is copied out before the erase, which would invalidate a reference into
    // the vector.
    const Data::LobbyCharacterPtr faller = i_Fallers[pick];
    i_Fallers.erase(i_Fallers.begin() + static_cast<std::ptrdiff_t>(pick));
    faller->IsInGame = false;
    if (ILobbyView* lobby = CurrentLobby()) lobby->StartFall(faller);
    // With no delay configured the wait is skipped, and all falls start in one go.
    if (settings.DelayPerFall > 0.0f) co_await Engine::RealSeconds(settings.DelayPerFall);
  }
  const int left = m_Roster.CharacterInGameCount();
  lowerBestRanking(left);
  // One contestant left, or none, ends the tournament: listeners get true, and the early return
  // skips the survivors' effect and FallAnimationCompletedListeners.
  if (left <= 1) {
    co_await Engine::RealSeconds(settings.DelayToWinner);
    QualifiedCompletedListeners.Raise(true);
    co_return;
  }
  co_await Engine::RealSeconds(settings.DelayToStartDance);
  if (ILobbyView* lobby = CurrentLobby()) lobby->StartQualifiedEffect();
  FallAnimationCompletedListeners.Raise();
  co_await Engine::RealSeconds(settings.DelayToStartSearchNewMiniGame);
  QualifiedCompletedListeners.Raise(false);
}

void LobbyManager::startWinner() {
  if (ILobbyView* lobby = CurrentLobby()) lobby->StartLobbyWinner();
}

// A lower place is better, so the stored value can only go down: with a best of 5, place 8 changes
// nothing and place 3 is saved. Places below 1 are ignored, which keeps an empty roster from
// storing 0.
void LobbyManager::lowerBestRanking(int i_Place) {
  if (i_Place < 1) return;
  StorageManager& storage = StorageManager::Instance();
  if (i_Place < storage.BestRanking()) storage.SetBestRanking(i_Place);
}

}  // namespace ZR::Game::Managers
