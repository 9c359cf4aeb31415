// Handles read null once their target is destroyed, survive slot reuse and generation wrap-around.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace {

class Marker final : public Engine::Component {};

TEST(HandleTest, DestroyInvalidatesAndReuseKeepsOldHandleInvalid) {
  Engine::World world;
  Engine::GameObject& a = world.CreateGameObject("a");
  Marker& m = a.AddComponent<Marker>();
  Engine::Ref<Engine::GameObject> objectRef(a);
  Engine::Ref<Marker> markerRef(m);
  // Converting to a base class must keep pointing at the same component, and must go null along
  // with markerRef.
  Engine::Ref<Engine::Component> baseRef = markerRef;
  EXPECT_EQ(markerRef.Get(), &m);
  EXPECT_EQ(baseRef.Get(), &m);

  world.DestroyImmediate(&a);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(markerRef);
  EXPECT_TRUE(markerRef == nullptr);

  // New objects take the freed slots; the old handles must not see them.
  Engine::GameObject& b = world.CreateGameObject("b");
  // A second Marker matters here: if a handle were matched by slot alone, markerRef would now
  // resolve to this one.
  b.AddComponent<Marker>();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(markerRef);
}

TEST(HandleTest, SlotAtTheTopOfItsGenerationsIsRetired) {
  // A table of its own keeps the forced generation away from the shared one behind Ref.
  Engine::HandleTable table;
  Engine::Handle first = table.Allocate(nullptr);
  table.Release(first);
  // Set one below the top, so that the next Allocate on this slot hands out the top itself,
  // 4294967295, without billions of rounds.
  table.SetNextGenerationForTests(first.index, std::numeric_limits<uint32_t>::max() - 1);
  Engine::Handle top = table.Allocate(nullptr);
  EXPECT_EQ(top.index, first.index);
  EXPECT_EQ(top.generation, std::numeric_limits<uint32_t>::max());
  table.Release(top);
  Engine::Handle next = table.Allocate(nullptr);
  EXPECT_NE(next.index, top.index) << "a slot whose generation would wrap is never reused";
  // One more than 4294967295 wraps to 0 in 32 bits, which must never be handed out.
  EXPECT_NE(next.generation, 0u);
}

TEST(HandleTest, NullHandleNeverResolves) {
  Engine::Ref<Marker> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty.Get(), nullptr);
  // A default handle must also miss in the shared table, not just through an empty Ref.
  EXPECT_EQ(Engine::HandleTable::Objects().Lookup(Engine::Handle{}), nullptr);
}

}  // namespace
