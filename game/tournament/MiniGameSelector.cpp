// Which mini-game a round plays.
#include "game/tournament/MiniGameSelector.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace ZR::Game::Managers {

// The free list starts empty, so the first Draw fills it even if Refill was not called before.
MiniGameSelector::MiniGameSelector(std::vector<eMiniGameType> i_MiniGames,
                                   std::vector<eMiniGameType> i_SortOrder,
                                   SortIndexStore i_SortIndex)
    : m_MiniGames(std::move(i_MiniGames)),
      m_SortOrder(std::move(i_SortOrder)),
      m_SortIndexStore(std::move(i_SortIndex)) {}

// Replaces whatever was left over. The current mini-game is kept, so the first random draw of a
// new tournament still avoids the last one played.
void MiniGameSelector::Refill() { m_MiniGamesFree = m_MiniGames; }

int MiniGameSelector::SortIndex() const {
  if (m_SortIndexStore.Get) return m_SortIndexStore.Get();
  return m_LocalSortIndex;
}

void MiniGameSelector::SetSortIndex(int i_Index) {
  if (m_SortIndexStore.Set) {
    m_SortIndexStore.Set(i_Index);
  } else {
    m_LocalSortIndex = i_Index;
  }
}

MiniGameSelector::eMiniGameType MiniGameSelector::Draw() {
  if (m_MiniGamesFree.empty()) Refill();

  std::vector<eMiniGameType> candidates;
  for (eMiniGameType type : m_MiniGamesFree) {
    // m_CurrentMiniGame starts as Running without having been played; the first-search flag keeps
    // that initial value from excluding Running.
    if (m_IsFirstSearch || type != m_CurrentMiniGame) candidates.push_back(type);
  }

  // Reached when the pool is empty or holds just the mini-game played last. The fallback leaves
  // the free list and the sort index alone, so that remaining mini-game can be drawn next time.
  if (candidates.empty()) {
    m_CurrentMiniGame = eMiniGameType::Running;
  } else {
    m_CurrentMiniGame =
        candidates[static_cast<size_t>(Engine::Random::Below(static_cast<int>(candidates.size())))];
    const int sortIndex = SortIndex();
    const int sortCount = static_cast<int>(m_SortOrder.size());
    // The opening order overrides the random pick. With three entries, indices 0 to 2 are used in
    // turn; at 3 the random pick stands and the index no longer moves.
    if (sortIndex >= 0 && sortIndex < sortCount) {
      m_CurrentMiniGame = m_SortOrder[static_cast<size_t>(sortIndex)];
      SetSortIndex(sortIndex + 1);
    }
    const auto found = std::find(m_MiniGamesFree.begin(), m_MiniGamesFree.end(), m_CurrentMiniGame);
    // An entry of the opening order need not be in the free list, hence the check before erasing.
    if (found != m_MiniGamesFree.end()) m_MiniGamesFree.erase(found);
  }

  m_IsFirstSearch = false;
  return m_CurrentMiniGame;
}

}  // namespace ZR::Game::Managers
