// The caption effects' settings: the familiar defaults, distances kept within bounds, the copies
// each effect asks for (one for a shadow, one per corner for an outline), and the copies' colour
// following the graphic's fade only when asked to.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

namespace {

using Engine::Color;
using Engine::Vector2;

TEST(ShadowTest, DefaultsAreAHalfBlackShadowOnePixelRightAndDown) {
  Engine::World world;
  Engine::GameObject& caption = world.CreateGameObject("Caption");
  const auto& shadow = caption.AddComponent<Engine::Shadow>();
  EXPECT_EQ(shadow.effectColor(), Color(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(shadow.effectDistance(), Vector2(1.0f, -1.0f));
  EXPECT_TRUE(shadow.useGraphicAlpha());
  ASSERT_EQ(shadow.CopyCount(), 1);
  EXPECT_EQ(shadow.CopyOffset(0), Vector2(1.0f, -1.0f));
}

TEST(ShadowTest, DistancesAreKeptWithinBoundsPerAxis) {
  Engine::World world;
  auto& shadow = world.CreateGameObject("Caption").AddComponent<Engine::Shadow>();
  const std::pair<Vector2, Vector2> cases[] = {
      {{4.0f, -6.0f}, {4.0f, -6.0f}},
      {{900.0f, -2.0f}, {600.0f, -2.0f}},
      {{-3.0f, -1.0e9f}, {-3.0f, -600.0f}},
  };
  for (const auto& [given, kept] : cases) {
    shadow.SetEffectDistance(given);
    EXPECT_EQ(shadow.effectDistance(), kept);
    EXPECT_EQ(shadow.CopyOffset(0), kept);
  }
}

TEST(ShadowTest, AnOutlineDrawsOneCopyTowardsEachCornerOfTheDistance) {
  Engine::World world;
  Engine::GameObject& caption = world.CreateGameObject("Caption");
  auto& outline = caption.AddComponent<Engine::Outline>();
  outline.SetEffectDistance({3.0f, 2.0f});
  ASSERT_EQ(outline.CopyCount(), 4);
  std::set<std::pair<float, float>> offsets;
  for (int i = 0; i < outline.CopyCount(); ++i) {
    offsets.insert({outline.CopyOffset(i).x, outline.CopyOffset(i).y});
  }
  const std::set<std::pair<float, float>> corners = {
      {3.0f, 2.0f}, {3.0f, -2.0f}, {-3.0f, 2.0f}, {-3.0f, -2.0f}};
  EXPECT_EQ(offsets, corners);
  EXPECT_EQ(outline.CopyOffset(4), Vector2::zero()) << "past the last copy: no move";
  EXPECT_EQ(outline.CopyOffset(-1), Vector2::zero());
  // Found where a shadow is looked for, so a renderer needs to know only the one kind.
  EXPECT_EQ(caption.GetComponent<Engine::Shadow>(), &outline);
}

TEST(ShadowTest, CopiesTakeTheEffectColourAndTheGraphicsFadeWhenAsked) {
  Engine::World world;
  auto& shadow = world.CreateGameObject("Caption").AddComponent<Engine::Shadow>();
  shadow.SetEffectColor({0.1f, 0.2f, 0.3f, 0.8f});
  const Color halfFaded{1.0f, 1.0f, 1.0f, 0.5f};
  EXPECT_EQ(shadow.CopyColor(halfFaded), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(shadow.CopyColor(Color::white()), Color(0.1f, 0.2f, 0.3f, 0.8f))
      << "the graphic's own colour never shows through";
  shadow.SetUseGraphicAlpha(false);
  EXPECT_EQ(shadow.CopyColor(halfFaded), Color(0.1f, 0.2f, 0.3f, 0.8f));
}

}  // namespace
