// Which mini-game a round plays: the editor-set opening order on a fresh install, then random
// draws from the tournament's pool, each mini-game at most once per pool and never the same one
// twice in a row, with running as the fallback when nothing else is left.
#pragma once

#include <functional>
#include <vector>

#include "game/core/GameConstants.h"

namespace ZR::Game::Managers {

class MiniGameSelector {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  // Where the position in the opening order persists (the preference store in the game). Without
  // one, the position lives in this object.
  struct SortIndexStore {
    std::function<int()> Get;
    std::function<void(int)> Set;
  };

  MiniGameSelector(std::vector<eMiniGameType> i_MiniGames, std::vector<eMiniGameType> i_SortOrder,
                   SortIndexStore i_SortIndex = {});

  // A new tournament: every mini-game of the pool is free again, in order.
  void Refill();
  // The next mini-game; it becomes current and leaves the free list.
  eMiniGameType Draw();

  eMiniGameType CurrentMiniGame() const { return m_CurrentMiniGame; }
  // A mini-game chosen directly (not drawn) becomes the one the next draw avoids.
  void SetCurrentMiniGame(eMiniGameType i_Type) { m_CurrentMiniGame = i_Type; }
  bool IsFirstSearch() const { return m_IsFirstSearch; }
  const std::vector<eMiniGameType>& MiniGamesFree() const { return m_MiniGamesFree; }
  int SortIndex() const;

 private:
  void SetSortIndex(int i_Index);

  std::vector<eMiniGameType> m_MiniGames;
  std::vector<eMiniGameType> m_SortOrder;
  SortIndexStore m_SortIndexStore;
  int m_LocalSortIndex = 0;

  eMiniGameType m_CurrentMiniGame = eMiniGameType::Running;
  bool m_IsFirstSearch = true;
  std::vector<eMiniGameType> m_MiniGamesFree;
};

}  // namespace ZR::Game::Managers
