// What the lobby's boards say in each of their states: while contestants gather, how many are
// there out of the tournament's largest size; after a round, how many remain or qualified. The
// on-screen board and the 3D board word the gathering title differently.
#pragma once

#include <cstdint>
#include <string>

namespace ZR::Game::Objects {

// The boards' state (the same members for both boards; `Searh` is spelled as the design spells it).
enum class eBoardState : int32_t { Welcome = 0, Searh = 1, Remain = 2, Qualified = 3 };

struct BoardTexts {
  std::string Title;
  std::string Description;

  // The on-screen board: "Players are ready" over "count/max", "Remain!" or "Qualified!" over
  // the number still in.
  static BoardTexts ForScreen(eBoardState i_State, int i_RosterCount, int i_MaxCount,
                              int i_InGameCount);
  // The 3D board: the same, with "Players ready" while gathering.
  static BoardTexts ForBoard(eBoardState i_State, int i_RosterCount, int i_MaxCount,
                             int i_InGameCount);
};

}  // namespace ZR::Game::Objects
