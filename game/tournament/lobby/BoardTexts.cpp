// The boards' captions.
#include "game/tournament/lobby/BoardTexts.h"

namespace ZR::Game::Objects {

namespace {

// Builds both boards' captions in one place, so they differ only in the gathering title passed in.
// After a round the text is the number still in; otherwise it is the roster over the maximum, so
// 12 gathered of 32 reads "12/32".
BoardTexts Compose(eBoardState state, const char* gatheringTitle, int rosterCount, int maxCount,
                   int inGameCount) {
  switch (state) {
    case eBoardState::Remain:
      return {"Remain!", std::to_string(inGameCount)};
    case eBoardState::Qualified:
      return {"Qualified!", std::to_string(inGameCount)};
    case eBoardState::Welcome:
    case eBoardState::Searh:
      // Both gathering states leave the switch for the shared return below, which also covers a
      // value outside the enumeration.
      break;
  }
  return {gatheringTitle, std::to_string(rosterCount) + "/" + std::to_string(maxCount)};
}

}  // namespace

BoardTexts BoardTexts::ForScreen(eBoardState i_State, int i_RosterCount, int i_MaxCount,
                                 int i_InGameCount) {
  return Compose(i_State, "Players are ready", i_RosterCount, i_MaxCount, i_InGameCount);
}

BoardTexts BoardTexts::ForBoard(eBoardState i_State, int i_RosterCount, int i_MaxCount,
                                int i_InGameCount) {
  return Compose(i_State, "Players ready", i_RosterCount, i_MaxCount, i_InGameCount);
}

}  // namespace ZR::Game::Objects
