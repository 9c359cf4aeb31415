// The canvases' per-frame layout recomputes only the rectangles whose inputs changed: what the
// Transforms show must be exactly what a full layout of every rectangle gives, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// A canvas with two branches four levels deep, stretched and pointed anchors mixed, so a change
// high up reaches the leaves through their parents' sizes.
struct Tree {
  explicit Tree(Engine::World& w) : world(w) {
    GameObject& root = world.CreateGameObject("Canvas");
    RectTransform::Ensure(root);
    canvas = &root.AddComponent<Canvas>();
    left = &Add("Left", root, {0, 0}, {0.5f, 1}, {0, 0}, {-20, -40}, {10, 0});
    leftInner = &Add("LeftInner", left->gameObject(), {0.1f, 0.1f}, {0.9f, 0.6f}, {0.25f, 0.75f},
                     {3, -7}, {1.5f, 2.25f});
    leftLeaf = &Add("LeftLeaf", leftInner->gameObject(), {1, 1}, {1, 1}, {1, 0}, {33, 17}, {-4, 6});
    deepLeaf = &Add("DeepLeaf", leftLeaf->gameObject(), {0, 0}, {1, 1}, {0.3f, 0.6f}, {-2, -1},
                    {0.1f, 0.2f});
    right = &Add("Right", root, {0.5f, 0}, {1, 1}, {1, 1}, {-10, -10}, {-5, -5});
    rightLeaf = &Add("RightLeaf", right->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                     {50, 70}, {7, 9});
  }

  RectTransform& Add(const std::string& name, GameObject& parent, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 position) {
    GameObject& go = world.CreateGameObject(name, &parent);
    RectTransform& rt = RectTransform::Ensure(go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(position);
    all.push_back(&rt);
    return rt;
  }

  // What a renderer reads: the Transforms, not the rectangles (reading those would update them).
  std::vector<Vector3> Poses() const {
    std::vector<Vector3> out;
    for (const RectTransform* rt : all) out.push_back(rt->transform().localPosition());
    return out;
  }

  Engine::World& world;
  Canvas* canvas = nullptr;
  RectTransform *left, *leftInner, *leftLeaf, *deepLeaf, *right, *rightLeaf;
  std::vector<RectTransform*> all;
};

// Every kind of input a rectangle's place depends on, changed between frames.
const std::vector<std::pair<const char*, std::function<void(Tree&)>>> kScript = {
    {"nothing changes", [](Tree&) {}},
    {"the screen is resized", [](Tree&) { Engine::Screen::SetResolution(1080, 1920); }},
    {"a deep size changes",
     [](Tree& t) {
       t.leftInner->SetSizeDelta({11, 13});
     }},
    {"anchors high up change",
     [](Tree& t) {
       t.left->SetAnchors({0.05f, 0.1f}, {0.45f, 0.8f});
     }},
    {"a pivot changes",
     [](Tree& t) {
       t.leftLeaf->SetPivot({0.2f, 0.9f});
     }},
    {"a tween moves a Transform",
     [](Tree& t) {
       t.leftInner->transform().SetLocalPosition({40.3f, -12.7f, 2});
     }},
    {"an anchored position is set",
     [](Tree& t) {
       t.deepLeaf->SetAnchoredPosition({-3.3f, 8.1f});
     }},
    {"a parent's size changes and its child is placed in the same frame",
     [](Tree& t) {
       t.leftInner->SetSizeDelta({21, 8});
       t.leftLeaf->SetAnchoredPosition({4, -2});
     }},
    {"a moved Transform's child is read and placed at once",
     [](Tree& t) {
       t.leftLeaf->transform().SetLocalPosition({1.5f, 2.5f, 0});
       t.deepLeaf->SetAnchoredPosition(t.deepLeaf->anchoredPosition() + Vector2(1, 1));
     }},
    {"a branch is hidden", [](Tree& t) { t.left->gameObject().SetActive(false); }},
    {"the screen changes while it is hidden",
     [](Tree&) { Engine::Screen::SetResolution(800, 600); }},
    {"a hidden rectangle changes",
     [](Tree& t) {
       t.leftLeaf->SetSizeDelta({70, 5});
     }},
    {"the branch is shown again", [](Tree& t) { t.left->gameObject().SetActive(true); }},
    {"a leaf is reparented keeping its world pose",
     [](Tree& t) { t.rightLeaf->gameObject().SetParent(&t.leftInner->gameObject(), true); }},
    {"a leaf is reparented keeping its local pose",
     [](Tree& t) { t.deepLeaf->gameObject().SetParent(&t.right->gameObject(), false); }},
    {"a rectangle is added deep down",
     [](Tree& t) {
       t.Add("Late", t.rightLeaf->gameObject(), {0, 1}, {0, 1}, {0, 1}, {9, 9}, {2, 3});
     }},
    {"a Transform is moved where it was",
     [](Tree& t) {
       Engine::Transform& moved = t.leftLeaf->transform();
       const Vector3 place = moved.localPosition();
       moved.SetLocalPosition(place + Vector3(5, 5, 0));
       moved.SetLocalPosition(place);
     }},
    {"a middle rectangle goes (the one added below it is no longer laid out)",
     [](Tree& t) {
       std::erase(t.all, t.rightLeaf);
       t.world.DestroyImmediate(t.rightLeaf);
     }},
    {"the canvas stops being a canvas", [](Tree& t) { t.canvas->SetEnabled(false); }},
    {"and starts again", [](Tree& t) { t.canvas->SetEnabled(true); }},
    {"nothing changes at the end", [](Tree&) {}},
};

class IncrementalLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Screen::ResetForTests(); }
  void TearDown() override {
    Canvas::SetFullLayout(false);
    Engine::Screen::ResetForTests();
  }

  // The poses after each step of the script, two frames per step so that a change also has to
  // survive the frame after it.
  static std::vector<std::vector<Vector3>> Play(bool fullLayout) {
    Engine::Screen::ResetForTests();
    Canvas::SetFullLayout(fullLayout);
    Engine::World world;
    Tree tree(world);
    std::vector<std::vector<Vector3>> poses;
    for (const auto& [name, change] : kScript) {
      change(tree);
      world.RunFrames(1);
      poses.push_back(tree.Poses());
      world.RunFrames(1);
      poses.push_back(tree.Poses());
    }
    return poses;
  }
};

TEST_F(IncrementalLayoutTest, EveryFrameMatchesAFullLayoutBitForBit) {
  const auto incremental = Play(false);
  const auto full = Play(true);
  ASSERT_EQ(incremental.size(), full.size());
  for (size_t step = 0; step < full.size(); ++step) {
    ASSERT_EQ(incremental[step].size(), full[step].size());
    for (size_t node = 0; node < full[step].size(); ++node) {
      const Vector3 a = incremental[step][node];
      const Vector3 b = full[step][node];
      EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z)
          << "after \"" << kScript[step / 2].first << "\" (frame " << step % 2 << "), node " << node
          << ": incremental (" << a.x << ", " << a.y << ") full (" << b.x << ", " << b.y << ")";
    }
  }
}

TEST_F(IncrementalLayoutTest, AnUnchangedTreeIsNotLaidOutAgainAndADeepChangeIsLaidOutAtOnce) {
  Engine::World world;
  Tree tree(world);
  world.RunFrames(3);  // settle: the first updates adopt the Transforms' places
  const uint64_t settled = RectTransform::layoutCount();
  world.RunFrames(5);
  EXPECT_EQ(RectTransform::layoutCount(), settled) << "an unchanged tree was laid out again";

  // A size deep down moves its children's places the same frame; the leaf below it is the only
  // other rectangle that has to be computed again.
  const Vector3 before = tree.deepLeaf->transform().localPosition();
  tree.leftLeaf->SetSizeDelta({80, 40});
  const uint64_t beforeFrame = RectTransform::layoutCount();
  world.RunFrames(1);
  const Vector3 after = tree.deepLeaf->transform().localPosition();
  EXPECT_NE(before.x, after.x);
  EXPECT_NE(before.y, after.y);
  EXPECT_EQ(RectTransform::layoutCount() - beforeFrame, 2u)
      << "not just the changed rectangle and its child, once each, were laid out";
  // Stretched over its parent with pivot (0.3, 0.6): its place follows the parent's rectangle.
  const Engine::Rect parent = tree.leftLeaf->rect();
  EXPECT_NEAR(after.x, parent.x + parent.width * 0.3f + 0.1f, 1e-3f);
  EXPECT_NEAR(after.y, parent.y + parent.height * 0.6f + 0.2f, 1e-3f);
}

}  // namespace
