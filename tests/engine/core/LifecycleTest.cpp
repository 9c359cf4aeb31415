// The lifecycle order, written down once as tables and checked with a recording probe.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Engine::GameObject;
using Engine::World;

// One journal for all probe classes and objects, so that the order of hooks across objects can be
// compared.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Appends "<object>.<hook>" for every hook the world calls.
class Probe : public Engine::Component {
 public:
  // Run by the matching hook after it has written its own line, so whatever a callback causes
  // appears later in the journal than the hook itself.
  std::function<void(Probe&)> onAwake, onStart, onUpdate;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(name() + "." + hook); }
};

// A lower order runs earlier. Probe declares none, and the batch test below shows this class going
// ahead of it.
class EarlyProbe final : public Probe {
 public:
  static constexpr int kExecutionOrder = -100;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The world is new for each test, but the journal is static and would carry lines over from the
  // test before.
  void SetUp() override { Journal().clear(); }
  // Returns the lines and empties the journal, so each check sees what has happened since the last
  // call. Several tests call it just to throw away setup lines.
  std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
  World world;
};

using Lines = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent when the object is active. Start waits for the next
// frame and runs once, ahead of the first Update.
TEST_F(LifecycleTest, CreateActiveThenFrames) {
  GameObject& a = world.CreateGameObject("a");
  a.AddComponent<Probe>();
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
}

// On an inactive object nothing runs, not even Awake; the whole sequence is put off until
// activation.
TEST_F(LifecycleTest, CreateInactiveThenActivate) {
  GameObject& a = world.CreateGameObject("a");
  a.SetActive(false);
  a.AddComponent<Probe>();
  world.RunFrames(2);
  EXPECT_EQ(Take(), Lines{});
  a.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
}

// While disabled, the component gets no per-frame hooks. Enabling it again does not repeat Awake
// or Start, and switching the object off and on reaches the component as OnDisable and OnEnable
// straight away, without waiting for a frame.
TEST_F(LifecycleTest, DisableEnableComponentAndObject) {
  GameObject& a = world.CreateGameObject("a");
  Probe& p = a.AddComponent<Probe>();
  world.RunFrames(1);
  Take();
  p.SetEnabled(false);
  world.RunFrames(1);
  p.SetEnabled(true);
  world.RunFrames(1);
  a.SetActive(false);
  a.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable",
                           "a.OnEnable"}));
}

// Awake needs an active object and nothing more; OnEnable and Start also need the component itself
// to be enabled.
TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  GameObject& a = world.CreateGameObject("a");
  a.SetActive(false);
  Probe& p = a.AddComponent<Probe>();
  p.SetEnabled(false);
  a.SetActive(true);
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Awake"}));
  p.SetEnabled(true);
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Destroying the parent takes the child with it. Both still get their full frame, then the hooks
// go phase by phase: OnDisable for the whole subtree before the first OnDestroy, so an object
// being destroyed can still find its relatives during OnDisable.
TEST_F(LifecycleTest, DestroyParentWithChildrenAtEndOfFrame) {
  GameObject& parent = world.CreateGameObject("p");
  parent.AddComponent<Probe>();
  GameObject& child = world.CreateGameObject("c", &parent);
  child.AddComponent<Probe>();
  world.RunFrames(1);
  Take();
  Engine::Ref<GameObject> childRef(child);
  world.Destroy(&parent);
  EXPECT_TRUE(childRef) << "destruction waits for the end of the frame";
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                           "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(world.roots().empty());
}

// b is destroyed before its own Update has come round, yet it still gets Update and LateUpdate in
// this frame. Teardown then follows the order of the Destroy calls, b before a, and each of these
// separate objects is finished before the next begins.
TEST_F(LifecycleTest, DestroyDuringUpdateKeepsTheFrameStable) {
  GameObject& a = world.CreateGameObject("a");
  Probe& pa = a.AddComponent<Probe>();
  GameObject& b = world.CreateGameObject("b");
  b.AddComponent<Probe>();
  world.RunFrames(1);
  Take();
  pa.onUpdate = [&](Probe&) {
    world.Destroy(&b);
    world.Destroy(&a);
  };
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable",
                           "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingTwiceIsHarmless) {
  GameObject& a = world.CreateGameObject("a");
  a.AddComponent<Probe>();
  world.Destroy(&a);
  world.Destroy(&a);
  world.RunFrames(1);
  // The object lives to the end of the frame, then goes once.
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                           "a.OnDisable", "a.OnDestroy"}));
  // A second frame shows that the repeated call left nothing queued.
  world.RunFrames(1);
  EXPECT_EQ(Take(), Lines{});
}

// The new object wakes while a's Start is still running, and its own Start joins the pass in
// progress. It therefore takes part in Update and LateUpdate of the same frame.
TEST_F(LifecycleTest, InstantiateDuringStartRunsItsStartInTheSamePass) {
  Engine::Prefab prefab("spawned", [](GameObject& root) { root.AddComponent<Probe>(); });
  GameObject& a = world.CreateGameObject("a");
  Probe& p = a.AddComponent<Probe>();
  p.onStart = [&](Probe&) { world.Instantiate(prefab); };
  Take();
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.Start", "spawned.Awake", "spawned.OnEnable", "spawned.Start",
                           "a.Update", "spawned.Update", "a.LateUpdate", "spawned.LateUpdate"}));
}

// The Start pass of this frame is already over when n is created. It wakes at once but gets
// neither Update nor LateUpdate until the next frame has started it.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  GameObject& a = world.CreateGameObject("a");
  Probe& p = a.AddComponent<Probe>();
  world.RunFrames(1);
  Take();
  p.onUpdate = [&](Probe& self) {
    self.onUpdate = nullptr;
    world.CreateGameObject("n").AddComponent<Probe>();
  };
  world.RunFrames(2);
  EXPECT_EQ(Take(), (Lines{"a.Update", "n.Awake", "n.OnEnable", "a.LateUpdate", "n.Start",
                           "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrderInABatch) {
  {
    // Holds back Awake and OnEnable until the closing brace. Without it each AddComponent would
    // wake its component at once, in creation order, and the execution order could not take effect
    // for Awake.
    World::CreationBatch batch(world);
    world.CreateGameObject("late1").AddComponent<Probe>();
    world.CreateGameObject("early").AddComponent<EarlyProbe>();
    world.CreateGameObject("late2").AddComponent<Probe>();
    EXPECT_EQ(Take(), Lines{}) << "nothing wakes before the batch ends";
  }
  world.RunFrames(1);
  // Awake and OnEnable run as a pair per component, while Start, Update and LateUpdate each finish
  // for all components before the next phase begins.
  EXPECT_EQ(Take(), (Lines{"early.Awake", "early.OnEnable", "late1.Awake", "late1.OnEnable",
                           "late2.Awake", "late2.OnEnable", "early.Start", "late1.Start",
                           "late2.Start", "early.Update", "late1.Update", "late2.Update",
                           "early.LateUpdate", "late1.LateUpdate", "late2.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeThatDestroysItsObjectNeverEnablesOrStarts) {
  GameObject& a = world.CreateGameObject("a");
  // The object is inactive while the component is added, because on an active one Awake would have
  // run before onAwake could be set.
  a.SetActive(false);
  Probe& p = a.AddComponent<Probe>();
  p.onAwake = [&](Probe& self) { world.Destroy(&self.gameObject()); };
  a.SetActive(true);
  world.RunFrames(1);
  // There is no OnDisable because the component was never enabled, but OnDestroy still pairs with
  // the Awake that ran.
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnDestroy"}));
}

// The builder runs once for LoadScene and again for ReloadScene, which makes two builds. Because
// inner was moved out from under keeper, it survives while keeper goes with the old scene. A
// single Probe at the end shows that the first build's object was removed and not just added to.
TEST_F(LifecycleTest, ReloadKeepsPersistentRootsAndRebuildsTheScene) {
  int builds = 0;
  world.SetSceneBuilder("Main", [&](World& w) {
    ++builds;
    w.CreateGameObject("scene").AddComponent<Probe>();
  });
  world.LoadScene();
  GameObject& keeper = world.CreateGameObject("keeper");
  GameObject& inner = world.CreateGameObject("inner", &keeper);
  world.DontDestroyOnLoad(inner);
  EXPECT_EQ(inner.parent(), nullptr) << "a persistent object is moved to the root first";
  Engine::Ref<GameObject> innerRef(inner), keeperRef(keeper);
  world.ReloadScene();
  world.RunFrames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(innerRef);
  EXPECT_FALSE(keeperRef);
  ASSERT_NE(world.FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
}

// The search among children includes the object itself, which is why hidden can find its own
// component. The search among parents returns p without being asked for inactive objects, even
// though hidden is switched off.
TEST_F(LifecycleTest, FindSkipsInactiveUnlessAsked) {
  GameObject& hidden = world.CreateGameObject("hidden");
  hidden.SetActive(false);
  Probe& p = hidden.AddComponent<Probe>();
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Probe>(true), std::vector<Probe*>{&p});
  GameObject& child = world.CreateGameObject("child", &hidden);
  EXPECT_EQ(hidden.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(hidden.GetComponentInChildren<Probe>(true), &p);
  EXPECT_EQ(child.GetComponentInParent<Probe>(), &p);
}

// The world skips the per-frame hooks a class does not override; an override must run wherever
// it is declared and whatever its access.
class PublicFixed : public Engine::Component {
 public:
  void FixedUpdate() override { Journal().push_back(name() + ".FixedUpdate"); }
};
// Update is private here, which does not stop a virtual call made through the base class.
class PrivateUpdate final : public Engine::Component {
  void Update() override { Journal().push_back(name() + ".Update"); }
};
class ProtectedLate : public Engine::Component {
 protected:
  void LateUpdate() override { Journal().push_back(name() + ".LateUpdate"); }
};
class InheritsLate final : public ProtectedLate {};  // the override comes from its base
class NoHooks final : public Engine::Component {};

TEST_F(LifecycleTest, EachPerFrameHookRunsWhereverItIsOverridden) {
  world.CreateGameObject("fixed").AddComponent<PublicFixed>();
  world.CreateGameObject("update").AddComponent<PrivateUpdate>();
  world.CreateGameObject("late").AddComponent<InheritsLate>();
  world.CreateGameObject("none").AddComponent<NoHooks>();
  // A step of exactly one fixed interval is enough for one FixedUpdate, which comes before Update
  // and LateUpdate.
  world.Step(Engine::Time::fixedDeltaTime());
  EXPECT_EQ(Take(), (Lines{"fixed.FixedUpdate", "update.Update", "late.LateUpdate"}));
}

// Only lifecycle hooks, no per-frame one: it stays out of the update list, yet gets every hook it
// has.
class LifecycleOnly final : public Engine::Component {
 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(name() + "." + hook); }
};

TEST_F(LifecycleTest, AComponentWithoutPerFrameHooksStillGetsItsLifecycle) {
  GameObject& quiet = world.CreateGameObject("quiet");
  auto& only = quiet.AddComponent<LifecycleOnly>();
  world.CreateGameObject("busy").AddComponent<Probe>();
  EXPECT_EQ(world.UpdateListSize(), 0u) << "nothing joins the list before its Start";
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"quiet.Awake", "quiet.OnEnable", "busy.Awake", "busy.OnEnable",
                           "quiet.Start", "busy.Start", "busy.Update", "busy.LateUpdate"}));
  EXPECT_EQ(world.UpdateListSize(), 1u) << "only the component with per-frame hooks is visited";

  // Neither kind of toggle may bring the component into the update list or repeat its Start; the
  // journal below shows just the enable and disable pairs.
  only.SetEnabled(false);
  only.SetEnabled(true);
  quiet.SetActive(false);
  quiet.SetActive(true);
  world.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"quiet.OnDisable", "quiet.OnEnable", "quiet.OnDisable", "quiet.OnEnable",
                           "busy.Update", "busy.LateUpdate"}));
  // Its teardown comes after the other object's LateUpdate, at the end of the frame.
  world.Destroy(&quiet);
  world.RunFrames(1);
  EXPECT_EQ(Take(),
            (Lines{"busy.Update", "busy.LateUpdate", "quiet.OnDisable", "quiet.OnDestroy"}));
}

// The update list is rebuilt only from where a re-enabled or early component goes in; holes left
// by removed ones are closed later. Whatever the mix, Update runs in execution order, then
// creation order, over exactly the live components.
TEST_F(LifecycleTest, UpdateOrderHoldsAcrossReenablesHolesAndCompaction) {
  // What the test believes about one component. The model is compared with the real update order
  // after each step, so it has to change together with the world.
  struct Entry {
    std::string name;
    bool early;
    Probe* probe;
    bool live = true;
  };
  std::vector<Entry> model;  // in creation order
  auto add = [&](const std::string& name, bool early) {
    GameObject& go = world.CreateGameObject(name);
    // Both branches yield a Probe pointer, so the model can treat early and ordinary probes alike.
    Probe* p = early ? &go.AddComponent<EarlyProbe>() : &go.AddComponent<Probe>();
    model.push_back({name, early, p});
  };
  // The reference points into the vector and is good until the next add, which may move the
  // entries. The helpers below use it at once and do not keep it.
  auto find = [&](const std::string& name) -> Entry& {
    for (Entry& e : model) {
      if (e.name == name) return e;
    }
    ADD_FAILURE() << "no " << name;
    return model.front();
  };
  auto setEnabled = [&](const std::string& name, bool on) {
    Entry& e = find(name);
    e.probe->SetEnabled(on);
    e.live = on;
  };
  auto destroy = [&](const std::string& name) {
    Entry& e = find(name);
    world.Destroy(&e.probe->gameObject());
    // The new name keeps a later find from reaching this entry, whose probe pointer dangles once
    // the frame has ended. The entry itself stays, so the creation order of the others is
    // unchanged.
    e.name += "(gone)";
    e.live = false;
  };
  // Works out the order from the rule alone: one pass for the early components, then one for the
  // rest, each in creation order.
  auto expected = [&] {
    Lines out;
    for (const bool early : {true, false}) {
      for (const Entry& e : model) {
        if (e.live && e.early == early) out.push_back(e.name + ".Update");
      }
    }
    return out;
  };
  auto updates = [&] {
    Lines out;
    for (const std::string& line : Take()) {
      // The dot is part of the match, so "a.LateUpdate" is left out: its last seven characters are
      // "eUpdate". The size check keeps the subtraction from wrapping on short lines.
      if (line.size() > 7 && line.compare(line.size() - 7, 7, ".Update") == 0) out.push_back(line);
    }
    return out;
  };

  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) add(name, false);
  // Created last but expected first, so execution order is put against creation order from the
  // start.
  add("E1", true);
  world.RunFrames(1);
  Take();

  // The steps build on each other and cannot be reordered. After the holes are closed the live
  // ones are E1, E2, a, d, h and i; then g returns between d and h.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"one in the middle goes quiet", [&] { setEnabled("d", false); }},
      {"it comes back among the others", [&] { setEnabled("d", true); }},
      {"the first and the last go quiet",
       [&] {
         setEnabled("a", false);
         setEnabled("h", false);
       }},
      {"the first comes back at the front", [&] { setEnabled("a", true); }},
      {"a hole, then one re-enabled behind it",
       [&] {
         destroy("b");
         setEnabled("h", true);
       }},
      {"a new early one and a new late one",
       [&] {
         add("E2", true);
         add("i", false);
       }},
      {"enough holes to close them, with a re-enable in the same frame",
       [&] {
         destroy("c");
         destroy("e");
         destroy("f");
         setEnabled("g", false);
       }},
      {"after the holes closed, one re-enabled in the middle", [&] { setEnabled("g", true); }},
      {"two re-enabled at once, far apart",
       [&] {
         setEnabled("E1", false);
         setEnabled("d", false);
         // A frame runs with both components off, so that they really leave the list before coming
         // back. One then belongs at the very front and the other in the middle, and both have to
         // go in during the same frame.
         world.RunFrames(1);
         Take();
         setEnabled("d", true);
         setEnabled("E1", true);
       }},
  };
  for (const auto& [what, step] : steps) {
    step();
    world.RunFrames(1);  // destroyed objects go at the end of this frame
    // Lines of the first frame are dropped, since objects destroyed by the step still update in
    // it. The second frame shows the settled order.
    Take();
    world.RunFrames(1);
    EXPECT_EQ(updates(), expected()) << what;
  }
}

}  // namespace
