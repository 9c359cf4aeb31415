// Renderer data as the game changes it: shared materials seen by every user, instanced ones by
// their renderer only; named material properties; line renderer points, widths and colours.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/math/MathTestUtil.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::Vector2;
using Engine::Vector3;

// Checks renderer, material, line and ambient light data through setters and getters alone; no
// test draws. Each test runs in a fixture of its own with a new World, so objects made by one test
// do not reach the next. Materials are held by shared pointers, and comparing those pointers is
// how the tests tell a shared material from a copy. Ambient light is static rather than part of
// the world, so the test that changes it also resets it.
class RendererDataTest : public ::testing::Test {
 protected:
  MeshRenderer& Renderer(const char* name) {
    return world.CreateGameObject(name).AddComponent<MeshRenderer>();
  }
  Engine::World world;
};

TEST_F(RendererDataTest, SharedMaterialChangesShowEverywhereInstancesOnlyOnTheirRenderer) {
  auto skin = std::make_shared<Material>("Skin");
  MeshRenderer& a = Renderer("a");
  MeshRenderer& b = Renderer("b");
  a.SetSharedMaterial(skin);
  b.SetSharedMaterial(skin);

  // The colour changes after both assignments, so red reaches a and b only if they hold this very
  // object and not a copy taken when it was set.
  skin->SetColor(Color::red());
  EXPECT_EQ(a.sharedMaterial()->color(), Color::red());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::red());

  std::shared_ptr<Material> own = a.material();
  EXPECT_NE(own, skin);
  EXPECT_EQ(own->name(), "Skin (Instance)");
  EXPECT_EQ(own->color(), Color::red()) << "the copy starts from the shared values";
  EXPECT_EQ(a.material(), own) << "one copy per renderer, made once";
  EXPECT_EQ(a.sharedMaterial(), own);

  // Independence is checked both ways: blue on the copy must not reach skin or b, and green on
  // skin must not reach the copy.
  own->SetColor(Color::blue());
  EXPECT_EQ(skin->color(), Color::red());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::red());
  skin->SetColor(Color::green());
  EXPECT_EQ(a.material()->color(), Color::blue())
      << "the instance no longer follows the shared one";

  // Giving the renderer a shared material again drops its copy; the next access copies anew.
  a.SetSharedMaterial(skin);
  EXPECT_EQ(a.sharedMaterial(), skin);
  // The test still holds own, so a new copy cannot reuse its address and the different pointer
  // proves a new object.
  EXPECT_NE(a.material(), own);

  // A material set as the renderer's own is used as it is.
  auto mine = std::make_shared<Material>("Mine");
  b.SetMaterial(mine);
  EXPECT_EQ(b.material(), mine);

  // No material at all: the first access makes a default one.
  MeshRenderer& bare = Renderer("bare");
  // This must come before material(), which creates a material for the empty renderer.
  EXPECT_EQ(bare.sharedMaterial(), nullptr);
  ASSERT_NE(bare.material(), nullptr);
  EXPECT_EQ(bare.material()->color(), Color::white());
}

TEST_F(RendererDataTest, EveryMaterialSlotInstancesOnDemand) {
  auto body = std::make_shared<Material>("Body");
  auto face = std::make_shared<Material>("Face");
  MeshRenderer& r = Renderer("r");
  r.SetSharedMaterials({body, face});
  auto own = r.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], body);
  EXPECT_NE(own[1], face);
  // The vectors compare by pointer, so a second call must return the same copies, and the shared
  // list then reports them too.
  EXPECT_EQ(r.materials(), own);
  EXPECT_EQ(r.sharedMaterials(), own);
}

TEST_F(RendererDataTest, NamedMaterialProperties) {
  Material m("Water", "Unlit");
  auto noise = std::make_shared<Engine::Texture>("noise", 64, 64);
  EXPECT_EQ(m.GetTexture("_Noise"), nullptr);
  EXPECT_EQ(m.GetTextureScale("_Noise"), Vector2::one());
  // Asked after the two reads above, so this also shows that reading an unset property does not
  // create it.
  EXPECT_FALSE(m.HasProperty("_Noise"));
  m.SetTexture("_Noise", noise);
  m.SetTextureOffset("_Noise", {0.25f, 0.5f});
  // The main texture's scale is stored apart from that of _Noise, which stays (1, 1) below, and it
  // can be set while there is no main texture.
  m.SetMainTextureScale({2, 3});
  m.SetFloat("_Speed", 1.5f);
  m.SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_TRUE(m.HasProperty("_Noise"));
  EXPECT_EQ(m.GetTexture("_Noise"), noise);
  EXPECT_EQ(m.GetTextureOffset("_Noise"), Vector2(0.25f, 0.5f));
  EXPECT_EQ(m.GetTextureScale("_Noise"), Vector2::one());
  EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
  EXPECT_EQ(m.mainTextureOffset(), Vector2::zero());
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_FLOAT_EQ(m.GetFloat("_Speed"), 1.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(m.GetColor("_Missing"), Color::clear());
  EXPECT_EQ(m.shader(), "Unlit");

  Material copy = m;
  copy.SetTextureOffset("_Noise", {9, 9});
  EXPECT_EQ(m.GetTextureOffset("_Noise"), Vector2(0.25f, 0.5f)) << "copies do not share values";
}

TEST_F(RendererDataTest, LineRendererPointsWidthsAndSpaces) {
  auto& go = world.CreateGameObject("beam");
  go.transform().SetPosition({10, 0, 0});
  go.transform().SetLocalScale({2, 2, 2});
  auto& line = go.AddComponent<Engine::LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {1, 0, 0});
  line.SetPosition(1, {0, 1, 0});
  // Index 5 is past the two points: the write is ignored without growing the line, and reading it
  // gives zero.
  line.SetPosition(5, {9, 9, 9});
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(5), Vector3::zero());
  // World space is the default, so the point comes back unchanged although the object stands at x
  // = 10.
  EXPECT_EQ(line.WorldPositions()[0], Vector3(1, 0, 0));
  line.SetUseWorldSpace(false);
  // Local points are scaled, then moved: x = 1 * 2 + 10 = 12 here, and the second point becomes (0
  // + 10, 1 * 2, 0).
  EXPECT_TRUE(MathTest::Near(line.WorldPositions()[0], {12, 0, 0}));
  EXPECT_TRUE(MathTest::Near(line.WorldPositions()[1], {10, 2, 0}));
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPosition(1), Vector3(0, 1, 0)) << "growing keeps the points";
  // A negative count is treated as zero.
  line.SetPositionCount(-1);
  EXPECT_EQ(line.positionCount(), 0);

  line.SetStartWidth(1);
  line.SetEndWidth(3);
  line.SetWidthMultiplier(0.5f);
  line.SetStartColor(Color::black());
  line.SetEndColor(Color::white());
  // Halfway between 1 and 3 is 2, and the multiplier 0.5 makes it 1. Past the end the position is
  // held at 1, so 2.0 gives 3 * 0.5 = 1.5.
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.WidthAt(2.0f), 1.5f);
  EXPECT_EQ(line.ColorAt(0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(RendererDataTest, RenderSettingsResetToDefaults) {
  // Read before the change, so the reset is compared with the value found here and not with a
  // fixed colour.
  const Color ambient = Engine::RenderSettings::ambientLight();
  Engine::RenderSettings::SetAmbientLight(Color::red());
  EXPECT_EQ(Engine::RenderSettings::ambientLight(), Color::red());
  Engine::RenderSettings::ResetForTests();
  EXPECT_EQ(Engine::RenderSettings::ambientLight(), ambient);
}

}  // namespace
