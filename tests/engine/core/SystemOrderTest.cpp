// The world drives its systems in the order of SystemOrder at every point of the frame, whatever
// order they were first used in; a recording probe pins the whole frame around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Routine.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasUpdateSystem.h"

namespace {

using Engine::SystemOrder;
using Lines = std::vector<std::string>;

Lines& Journal() {
  static Lines journal;
  return journal;
}

// A system that notes each hook as "<name>.<hook>", placed where a real system of `Place` sits.
template <SystemOrder Place>
class ProbeSystem final : public Engine::WorldSystem {
 public:
  static constexpr SystemOrder kOrder = Place;
  static std::string Name() { return "s" + std::to_string(static_cast<int>(Place)); }
  void OnFrameBegin() override { Journal().push_back(Name() + ".begin"); }
  void OnFixedStep() override { Journal().push_back(Name() + ".fixed"); }
  void OnAfterRoutines() override { Journal().push_back(Name() + ".routines"); }
  void OnAfterLateUpdate() override { Journal().push_back(Name() + ".late"); }
  void OnSceneUnloaded() override { Journal().push_back(Name() + ".unload"); }
};

using Low = ProbeSystem<SystemOrder::Dispatcher>;
using Mid = ProbeSystem<SystemOrder::Physics>;
using High = ProbeSystem<SystemOrder::Canvas>;

class FrameProbe final : public Engine::Component {
 protected:
  void Start() override { StartCoroutine(everyFrame()); }
  void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
  void Update() override { Journal().push_back("Update"); }
  void LateUpdate() override { Journal().push_back("LateUpdate"); }

 private:
  Engine::Routine everyFrame() {
    for (;;) {
      co_await Engine::NextFrame();
      Journal().push_back("routine");
    }
  }
};

TEST(SystemOrderTest, SystemsRunInTheirDeclaredOrderAtEveryPointOfTheFrameWhateverTheFirstUse) {
  Journal().clear();
  {
    Engine::World world;
    // First used highest first: the order of first use must not matter.
    world.SetTargetFrameRate(50);  // one frame is one fixed step of 0.02 s
    world.System<High>();
    world.System<Low>();
    world.System<Mid>();
    world.CreateGameObject("probe").AddComponent<FrameProbe>();
    world.RunFrames(1);  // starts the routine
    Journal().clear();
    ASSERT_FLOAT_EQ(world.HeadlessFrameSeconds(), Engine::Time::fixedDeltaTime());
    world.RunFrames(1);
    const Lines frame{"s100.begin",    "s400.begin", "s800.begin",  // frame begin
                      "FixedUpdate",   "s100.fixed", "s400.fixed",    "s800.fixed",
                      "Update",        "routine",    "s100.routines", "s400.routines",
                      "s800.routines", "LateUpdate", "s100.late",     "s400.late",
                      "s800.late"};
    EXPECT_EQ(Journal(), frame);
    Journal().clear();
  }
  EXPECT_EQ(Journal(), (Lines{"s100.unload", "s400.unload", "s800.unload"}));
}

TEST(SystemOrderTest, TheEngineSystemsTakeTheDocumentedPlaces) {
  // The table of engine/core/SystemOrder.h, lowest first; a change here is a change of the frame
  // order that docs/architecture.md describes.
  const std::vector<std::pair<std::string, SystemOrder>> places{
      {"dispatcher", Engine::MainThreadDispatcher::kOrder},
      {"input", Engine::Input::kOrder},
      {"tweens", Engine::Tweening::TweenSystem::kOrder},
      {"physics", Engine::PhysicsWorld::kOrder},
      {"animators", Engine::AnimatorSystem::kOrder},
      {"canvas", Engine::CanvasUpdateSystem::kOrder},
  };
  for (size_t i = 1; i < places.size(); ++i) {
    EXPECT_LT(places[i - 1].second, places[i].second)
        << places[i - 1].first << " must run before " << places[i].first;
  }
}

}  // namespace
