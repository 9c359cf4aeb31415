// The podium grid: rows fill before the next begins, the player's fixed slot is kept for the
// player and counts towards its row, columns spread symmetrically, and a row over-full by a
// misplaced podium still lets the grid go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Random.h"
#include "game/tournament/lobby/LobbyGrid.h"
#include "game/tournament/lobby/PositionData.h"

namespace {

using Engine::Vector2Int;
using ZR::Game::Objects::LobbyGrid;
using ZR::Game::Objects::PositionData;

PositionData FixedPlayerAt(Vector2Int slot) {
  PositionData data;
  data.IsPlayerPositionStatic = true;
  data.PlayerPositionStatic = slot;
  data.ColumnCount = 7;
  data.DeltaPositionX = 2.0f;
  data.DeltaPositionZ = 3.0f;
  return data;
}

// Places contestants one after another as the lobby does (the player first).
std::vector<Vector2Int> PlaceAll(const PositionData& data, int count) {
  std::vector<Vector2Int> taken;
  for (int i = 0; i < count; ++i) {
    auto slot = LobbyGrid::ChooseSlot(data, i == 0, taken);
    EXPECT_TRUE(slot.has_value()) << "contestant " << i;
    if (slot) taken.push_back(*slot);
  }
  return taken;
}

TEST(LobbyGridTest, AFixedPlayerSlotAndSixOthersFillTheFirstRowAndTheEighthStartsTheNext) {
  Engine::Random::InitState(7);
  const PositionData data = FixedPlayerAt({3, 0});
  const std::vector<Vector2Int> taken = PlaceAll(data, 9);
  EXPECT_EQ(taken[0], (Vector2Int{3, 0}));
  std::set<int> firstRow;
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(taken[i].y, 0) << "contestant " << i;
    firstRow.insert(taken[i].x);
  }
  EXPECT_EQ(firstRow, (std::set<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(taken[7].y, 1);
  EXPECT_EQ(taken[8].y, 1);
  EXPECT_NE(taken[7], taken[8]);
}

TEST(LobbyGridTest, TheFixedSlotIsNeverHandedToAnotherAndCountsWhileEmpty) {
  const PositionData data = FixedPlayerAt({6, 1});
  // Row 1 holds six others while the player's slot there is still empty: the row is full.
  std::vector<Vector2Int> taken;
  for (int c = 0; c < 7; ++c) taken.push_back({c, 0});
  for (int c = 0; c < 6; ++c) taken.push_back({c, 1});
  const auto free = LobbyGrid::GetFreePositions(data, taken);
  ASSERT_EQ(free.size(), 7u);
  for (const Vector2Int& slot : free) EXPECT_EQ(slot.y, 2);

  // With one more empty place in row 1 only that place is offered, never the player's.
  taken.pop_back();
  EXPECT_EQ(LobbyGrid::GetFreePositions(data, taken), (std::vector<Vector2Int>{{5, 1}}));
}

TEST(LobbyGridTest, WithoutAFixedSlotEverySlotOfTheRowIsOffered) {
  PositionData data;
  data.ColumnCount = 3;
  EXPECT_EQ(LobbyGrid::GetFreePositions(data, {}),
            (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(LobbyGrid::GetFreePositions(data, {{1, 0}}), (std::vector<Vector2Int>{{0, 0}, {2, 0}}));
  EXPECT_EQ(LobbyGrid::GetFreePositions(data, {{1, 0}, {0, 0}, {2, 0}}),
            (std::vector<Vector2Int>{{0, 1}, {1, 1}, {2, 1}}));
  // Over-full (a podium placed outside the columns) still moves on to the next row.
  EXPECT_EQ(LobbyGrid::GetFreePositions(data, {{0, 0}, {1, 0}, {2, 0}, {5, 0}}).front(),
            (Vector2Int{0, 1}));
  const std::vector<Vector2Int> placed = PlaceAll(data, 9);
  std::set<std::pair<int, int>> distinct;
  for (const Vector2Int& slot : placed) distinct.insert({slot.x, slot.y});
  EXPECT_EQ(distinct.size(), 9u) << "nine contestants, nine distinct slots";
}

TEST(LobbyGridTest, ColumnsSpreadSymmetricallyAndRowsRecede) {
  PositionData data;
  data.ColumnCount = 7;
  data.DeltaPositionX = 2.0f;
  data.DeltaPositionZ = 3.0f;
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {0, 0}).x, -7.0f);
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {6, 0}).x, 7.0f);
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {3, 0}).x, 0.0f);
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {2, 2}).z, -6.0f);
  EXPECT_EQ(LobbyGrid::LocalPosition(data, {2, 2}).y, 0.0f);
  // Columns beyond the row clamp to its ends; one column stands at the left end.
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {9, 0}).x, 7.0f);
  data.ColumnCount = 1;
  EXPECT_FLOAT_EQ(LobbyGrid::LocalPosition(data, {0, 0}).x, -1.0f);
}

TEST(LobbyGridTest, AFixedSlotOutsideTheGridIsRefusedWhenLoaded) {
  EXPECT_THROW(
      Engine::ParseAsset<PositionData>(
          R"({"IsPlayerPositionStatic": true, "PlayerPositionStatic": [7, 0], "ColumnCount": 7})",
          "lobby.json"),
      Engine::AssetError);
  const PositionData ok = Engine::ParseAsset<PositionData>(
      R"({"IsPlayerPositionStatic": true, "PlayerPositionStatic": {"x": 3, "y": 0}})",
      "lobby.json");
  EXPECT_EQ(ok.PlayerPositionStatic, (Vector2Int{3, 0}));
}

}  // namespace
