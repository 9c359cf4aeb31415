// Member names declared with GG_ENUM_NAMES: each listed member named by its identifier, in the
// listed order, looked up by value, by name and by number; and every named ease reachable by name.
#include "engine/assets/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/assets/EaseNames.h"

namespace Sample {
struct Holder {
  // Nested and with gaps, as the game's stored enumerations are.
  enum class eKind : int { First = 0, Third = 2, Tenth = 10 };
};
}  // namespace Sample

GG_ENUM_NAMES(Sample::Holder::eKind, First, Third, Tenth);

namespace Engine {
namespace {

using Kind = Sample::Holder::eKind;

TEST(EnumNamesTest, DeclaredTableNamesEachListedMemberByItsIdentifier) {
  constexpr auto names = EnumMemberNames<Kind>();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "First");
  EXPECT_EQ(names[1], "Third");
  EXPECT_EQ(names[2], "Tenth");

  EXPECT_EQ(EnumToName(Kind::Tenth), "Tenth");
  EXPECT_EQ(EnumToName(static_cast<Kind>(5)), std::nullopt);
  EXPECT_EQ(EnumFromName<Kind>("Third"), Kind::Third);
  EXPECT_EQ(EnumFromName<Kind>("third"), std::nullopt);
  EXPECT_EQ(EnumFromValue<Kind>(10), Kind::Tenth);
  EXPECT_EQ(EnumFromValue<Kind>(1), std::nullopt);
}

TEST(EnumNamesTest, EveryEaseButTheCustomCurveHasANameThatReadsBack) {
  using Tweening::Ease;
  const int custom = static_cast<int>(Ease::Custom);
  for (int i = 0; i < custom; ++i) {
    const std::optional<Ease> ease = EnumFromValue<Ease>(static_cast<std::uint8_t>(i));
    ASSERT_TRUE(ease.has_value()) << "ease " << i << " has no name";
    const std::optional<std::string_view> name = EnumToName(*ease);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(EnumFromName<Ease>(*name), ease);
  }
  // A custom curve is a function, which no asset can give.
  EXPECT_EQ(EnumToName(Ease::Custom), std::nullopt);
}

}  // namespace
}  // namespace Engine
