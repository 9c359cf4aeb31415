// The boards' captions per state, for the on-screen board and the 3D board.
#include <gtest/gtest.h>

#include "game/tournament/lobby/BoardTexts.h"

namespace {

using ZR::Game::Objects::BoardTexts;
using ZR::Game::Objects::eBoardState;

TEST(BoardTextsTest, EachStateShowsItsTitleAndCount) {
  struct Case {
    eBoardState state;
    const char* screenTitle;
    const char* boardTitle;
    const char* description;
  };
  // One contestant of at most thirty gathered; twelve still in after the round.
  const Case cases[] = {
      {eBoardState::Welcome, "Players are ready", "Players ready", "1/30"},
      {eBoardState::Searh, "Players are ready", "Players ready", "1/30"},
      {eBoardState::Remain, "Remain!", "Remain!", "12"},
      {eBoardState::Qualified, "Qualified!", "Qualified!", "12"},
  };
  for (const Case& c : cases) {
    const BoardTexts screen = BoardTexts::ForScreen(c.state, 1, 30, 12);
    const BoardTexts board = BoardTexts::ForBoard(c.state, 1, 30, 12);
    EXPECT_EQ(screen.Title, c.screenTitle);
    EXPECT_EQ(board.Title, c.boardTitle);
    EXPECT_EQ(screen.Description, c.description);
    EXPECT_EQ(board.Description, c.description);
  }
}

}  // namespace
