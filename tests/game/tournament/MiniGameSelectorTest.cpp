// Mini-game selection: the opening order of a fresh install and its stored position, then draws
// that use each mini-game of the pool once and never repeat the last one, with running as the
// fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/tournament/MiniGameSelector.h"

namespace {

using ZR::Game::Managers::MiniGameSelector;
using T = ZR::Game::Data::GameConstants::eMiniGameType;

const std::vector<T> k_Pool{T::Running, T::PistolDuel, T::MagicDuel, T::Climbing, T::BalloonsWar};

struct StoredIndex {
  int value = 0;
  MiniGameSelector::SortIndexStore Store() {
    return {[this] { return value; }, [this](int v) { value = v; }};
  }
};

TEST(MiniGameSelectorTest, OpeningOrderComesFirstAndItsPositionPersists) {
  Engine::Random::InitState(7);
  StoredIndex stored;
  {
    MiniGameSelector selector(k_Pool, {T::Climbing, T::PistolDuel}, stored.Store());
    selector.Refill();
    EXPECT_EQ(selector.Draw(), T::Climbing);
    EXPECT_EQ(stored.value, 1);
  }
  // The application restarts: the next draw continues the order where it stopped.
  MiniGameSelector selector(k_Pool, {T::Climbing, T::PistolDuel}, stored.Store());
  selector.Refill();
  EXPECT_EQ(selector.Draw(), T::PistolDuel);
  EXPECT_EQ(stored.value, 2);
  // The order is used up: draws are random again and the stored position keeps its value.
  const T third = selector.Draw();
  EXPECT_NE(third, T::PistolDuel);
  EXPECT_EQ(stored.value, 2);
  EXPECT_EQ(std::count(selector.MiniGamesFree().begin(), selector.MiniGamesFree().end(), third), 0);
}

TEST(MiniGameSelectorTest, APoolIsPlayedOnceThroughNeverTwiceInARow) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Engine::Random::InitState(seed);
    StoredIndex used{3};  // opening order already played on this install
    MiniGameSelector selector(k_Pool, {T::Running, T::PistolDuel, T::Climbing}, used.Store());
    T last = T::Running;
    for (int tournament = 0; tournament < 3; ++tournament) {
      selector.Refill();
      std::set<T> played;
      // A tournament of five rounds plays each mini-game of the pool once.
      for (int round = 0; round < 5; ++round) {
        const T drawn = selector.Draw();
        if (!(tournament == 0 && round == 0)) {
          EXPECT_NE(drawn, last) << "seed " << seed;
        }
        played.insert(drawn);
        last = drawn;
      }
      // Also after a refill: the last one of the previous pool is kept out of the first draw
      // only, and comes back later in the tournament.
      EXPECT_EQ(played.size(), 5u) << "seed " << seed << ", tournament " << tournament;
    }
  }
}

TEST(MiniGameSelectorTest, FirstDrawSinceStartMayRepeatTheCurrentOne) {
  Engine::Random::InitState(1);
  MiniGameSelector selector({T::Running}, {});
  selector.Refill();
  EXPECT_TRUE(selector.IsFirstSearch());
  EXPECT_EQ(selector.Draw(), T::Running);  // the current one is allowed on the first draw
  EXPECT_FALSE(selector.IsFirstSearch());
  EXPECT_TRUE(selector.MiniGamesFree().empty());
}

TEST(MiniGameSelectorTest, NothingLeftButTheLastOneFallsBackToRunning) {
  Engine::Random::InitState(3);
  MiniGameSelector selector({T::Climbing}, {});
  selector.Refill();
  EXPECT_EQ(selector.Draw(), T::Climbing);
  // The pool is refilled with Climbing only, which may not repeat: running steps in and the
  // pool keeps its entry.
  EXPECT_EQ(selector.Draw(), T::Running);
  EXPECT_EQ(selector.MiniGamesFree(), std::vector<T>{T::Climbing});
  EXPECT_EQ(selector.Draw(), T::Climbing);

  MiniGameSelector empty({}, {T::MagicDuel});
  empty.Refill();
  EXPECT_EQ(empty.Draw(), T::Running);  // an empty pool plays running, opening order or not
}

TEST(MiniGameSelectorTest, StoredPositionOutsideTheOrderIsIgnored) {
  Engine::Random::InitState(5);
  StoredIndex stored{-1};
  MiniGameSelector selector({T::MagicDuel}, {T::Climbing}, stored.Store());
  selector.Refill();
  EXPECT_EQ(selector.Draw(), T::MagicDuel);
  EXPECT_EQ(stored.value, -1);
}

}  // namespace
