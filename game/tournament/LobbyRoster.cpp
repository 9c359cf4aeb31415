// The roster of a tournament.
#include "game/tournament/LobbyRoster.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Random.h"

namespace ZR::Game::Managers {

using Data::eMiniGameState;
using Data::LobbyCharacterData;

namespace {

// Removes and returns a uniformly random entry.
template <class T>
T TakeRandom(std::vector<T>& from) {
  // The vector must not be empty, as there would be no index to draw; both callers test for that
  // first.
  const size_t pick = static_cast<size_t>(Engine::Random::Below(static_cast<int>(from.size())));
  // The entry is moved out before the erase, which closes the gap and keeps the others in order.
  T taken = std::move(from[pick]);
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
  return taken;
}

}  // namespace

// The list and the caller share one object, so a state set during a round or a fall is seen by the
// roster and by whoever else holds the pointer.
LobbyRoster::LobbyCharacterPtr LobbyRoster::Add(std::string i_SkinName, std::string i_CharacterName,
                                                bool i_IsPlayer) {
  auto c = std::make_shared<LobbyCharacterData>(std::move(i_SkinName), std::move(i_CharacterName),
                                                i_IsPlayer);
  m_CharacterDatas.push_back(c);
  return c;
}

int LobbyRoster::CharacterInGameCount() const {
  int count = 0;
  for (const LobbyCharacterPtr& c : m_CharacterDatas) count += c->IsInGame ? 1 : 0;
  return count;
}

// Resets and picks in one pass. Contestants who are not picked also become Game and stay so
// through the round, which is how Qualify later recognises those who sat it out.
std::vector<LobbyRoster::LobbyCharacterPtr> LobbyRoster::InitAndGetMiniGameCharacter(int i_Count) {
  std::vector<LobbyCharacterPtr> others;
  for (const LobbyCharacterPtr& c : m_CharacterDatas) {
    if (!c->IsInGame) continue;
    c->MiniGameState = eMiniGameState::Game;
    if (!c->IsPlayer) others.push_back(c);
  }
  std::vector<LobbyCharacterPtr> round;
  if (m_CharacterDatas.empty()) return round;
  // The first entry is taken before i_Count is looked at, so a count of 0 still yields one
  // contestant. With 10 in and a count of 4, three random others follow.
  round.push_back(m_CharacterDatas.front());
  while (static_cast<int>(round.size()) < i_Count && !others.empty()) {
    round.push_back(TakeRandom(others));
  }
  return round;
}

// Example: 10 are in, 4 played with 2 wins and 2 fails, and the target is 5. The 6 who sat out are
// candidates, 3 of them are raised to Win, the other 3 fail, and 5 fallers are returned.
std::vector<LobbyRoster::LobbyCharacterPtr> LobbyRoster::Qualify(int i_SurvivorTarget) {
  int qualified = 0;
  std::vector<LobbyCharacterPtr> candidates;
  for (const LobbyCharacterPtr& c : m_CharacterDatas) {
    if (!c->IsInGame) continue;
    if (c->MiniGameState == eMiniGameState::Win) ++qualified;
    if (c->MiniGameState == eMiniGameState::Game) candidates.push_back(c);
  }
  // Places are only added here: when the round already has as many winners as the target or more,
  // nobody is drawn and no winner is demoted.
  while (qualified < i_SurvivorTarget && !candidates.empty()) {
    TakeRandom(candidates)->MiniGameState = eMiniGameState::Win;
    ++qualified;
  }
  std::vector<LobbyCharacterPtr> fallers;
  for (const LobbyCharacterPtr& c : m_CharacterDatas) {
    if (!c->IsInGame) continue;
    // Undecided contestants become Fail before the next test, so one check collects them along
    // with those who lost in the round. IsInGame is left for the caller to clear.
    if (c->MiniGameState == eMiniGameState::Game) c->MiniGameState = eMiniGameState::Fail;
    if (c->MiniGameState == eMiniGameState::Fail) fallers.push_back(c);
  }
  return fallers;
}

}  // namespace ZR::Game::Managers
