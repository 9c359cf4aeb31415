// The lobby's podium grid settings: columns per row, the spacing of columns and rows, and the
// player's optional fixed slot (column, row).
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"
#include "engine/math/Vector2Int.h"

// A grid slot in assets, as {"x": column, "y": row} or [column, row].
template <>
struct Engine::ValueCodec<Engine::Vector2Int> {
  static void Read(const Json& json, Vector2Int& value, ReadContext& context) {
    if (json.is_array() && json.size() == 2) {
      for (std::size_t i = 0; i < 2; ++i) {
        ReadContext::Scope scope = context.Enter(i);
        ValueCodec<int>::Read(json[i], i == 0 ? value.x : value.y, context);
      }
      return;
    }
    if (!json.is_object()) {
      context.Fail(R"(expected {"x", "y"} or [x, y], found )" + DescribeJsonKind(json));
    }
    for (const auto& item : json.items()) {
      if (item.key() != "x" && item.key() != "y") {
        static constexpr std::string_view k_Axes[] = {"x", "y"};
        context.WarnUnknownField(item.key(), std::span(k_Axes, 2));
        continue;
      }
      ReadContext::Scope scope = context.Enter(item.key());
      ValueCodec<int>::Read(item.value(), item.key() == "x" ? value.x : value.y, context);
    }
  }
  static void Validate(const Vector2Int&, ReadContext&) {}
  static Json Write(const Vector2Int& value) { return Json{{"x", value.x}, {"y", value.y}}; }
};

namespace ZR::Game::Objects {

struct PositionData {
  bool IsPlayerPositionStatic = false;
  Engine::Vector2Int PlayerPositionStatic{0, 0};
  int ColumnCount = 7;
  float DeltaPositionX = 2.0f;
  float DeltaPositionZ = 2.0f;

  friend void DescribeRecord(Engine::RecordSchema<PositionData>& r) {
    r.Field("IsPlayerPositionStatic", &PositionData::IsPlayerPositionStatic);
    r.Field("PlayerPositionStatic", &PositionData::PlayerPositionStatic);
    r.Field("ColumnCount", &PositionData::ColumnCount).Min(1);
    r.Field("DeltaPositionX", &PositionData::DeltaPositionX);
    r.Field("DeltaPositionZ", &PositionData::DeltaPositionZ);
    // A fixed slot outside the rows would never fill its row, and nobody could stand beside it.
    r.Check(
        [](const PositionData& d) {
          return !d.IsPlayerPositionStatic ||
                 (d.PlayerPositionStatic.x >= 0 && d.PlayerPositionStatic.x < d.ColumnCount &&
                  d.PlayerPositionStatic.y >= 0);
        },
        "PlayerPositionStatic must be a slot of the grid: column 0 to ColumnCount - 1, row 0 or "
        "more");
  }
};

}  // namespace ZR::Game::Objects
