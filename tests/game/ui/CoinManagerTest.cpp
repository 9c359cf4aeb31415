// The coin total: stored at once, announced with what was added, never wrapping round.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/managers/CoinManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::CoinManager;

// Calls the manager directly and checks the total through the listener's arguments, the stored
// value and CoinCount(). Both tests create the managers before they ask for the instance.
class CoinManagerTest : public GameTests::GameTestFixture {};

TEST_F(CoinManagerTest, AdditionsAreStoredThenAnnouncedWithTheNewTotal) {
  CreateManagers();
  CoinManager& coins = CoinManager::Instance();
  std::vector<std::pair<int, int>> heard;
  auto subscription = coins.CoinPickUpListeners.Subscribe([&](int i_Total, int i_Added) {
    // The listener already reads the new total from storage.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CoinCount"), i_Total);
    heard.emplace_back(i_Total, i_Added);
  });
  coins.AddCoin(50);
  coins.CoinPickUp();
  coins.AddCoin(-1);
  // Each pair is the new total and the signed change. CoinPickUp() adds one coin, so 50 becomes
  // 51, and taking one back is announced as -1 rather than passed over in silence.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{50, 50}, {51, 1}, {50, -1}}));
  EXPECT_EQ(coins.CoinCount(), 50);
}

TEST_F(CoinManagerTest, TheTotalSaturatesInsteadOfWrapping) {
  CreateManagers();
  CoinManager& coins = CoinManager::Instance();
  coins.SetCoinCount(std::numeric_limits<int>::max() - 10);
  coins.AddCoin(150);
  EXPECT_EQ(coins.CoinCount(), std::numeric_limits<int>::max());
  // One above the lowest int, so adding -5 would pass the limit by 4 and has to stop at it.
  coins.SetCoinCount(std::numeric_limits<int>::min() + 1);
  coins.AddCoin(-5);
  EXPECT_EQ(coins.CoinCount(), std::numeric_limits<int>::min());
}

}  // namespace
