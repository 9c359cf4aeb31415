// The singleton rules: registration on creation, the duplicate that removes its whole object
// before its OnAwakeEvent, creation on demand with the documented object name, persistence of a
// manager that sat under a parent, and searching again once the registered one is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Singleton.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

std::vector<std::string>& Awoken() {
  static std::vector<std::string> awoken;
  return awoken;
}

class ProbeManager final : public ZandrelSDKSlim::Singleton<ProbeManager> {
 public:
  static constexpr const char* kTypeName = "Tests.Managers.ProbeManager";
  int awakeEvents = 0;

 protected:
  void OnAwakeEvent() override {
    ++awakeEvents;
    Awoken().push_back(name());
  }
};

// A second component on a managers object, to show the whole object goes.
class Sibling final : public Engine::Component {};

class SingletonTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    Awoken().clear();
  }
};

TEST_F(SingletonTest, SecondManagersObjectIsDestroyedWholeBeforeItsAwakeEvent) {
  Engine::GameObject* first = nullptr;
  Engine::GameObject* second = nullptr;
  {
    Engine::World::CreationBatch batch(world());
    first = &world().CreateGameObject("first");
    first->AddComponent<ProbeManager>();
    second = &world().CreateGameObject("second");
    second->AddComponent<Sibling>();
    auto& duplicate = second->AddComponent<ProbeManager>();
    (void)duplicate;
  }
  Engine::Ref<Engine::GameObject> secondRef(second);
  ProbeManager* duplicate = second->GetComponent<ProbeManager>();
  ASSERT_NE(duplicate, nullptr);
  EXPECT_TRUE(duplicate->IsDestroyed());
  EXPECT_EQ(duplicate->awakeEvents, 0);
  EXPECT_EQ(Awoken(), std::vector<std::string>{"first"});
  EXPECT_EQ(&ProbeManager::Instance(), first->GetComponent<ProbeManager>());

  RunFrames(1);
  EXPECT_FALSE(secondRef) << "the duplicate's whole object goes at the end of the frame";
  EXPECT_EQ(&ProbeManager::Instance(), first->GetComponent<ProbeManager>());
  EXPECT_EQ(world().roots().size(), 1u);
}

TEST_F(SingletonTest, AbsentManagerIsCreatedOnANamedObjectOnce) {
  EXPECT_TRUE(ProbeManager::IsInstanceNull());
  EXPECT_TRUE(ProbeManager::IsInstanceNull()) << "reading IsInstanceNull never creates";
  EXPECT_TRUE(world().roots().empty());

  ProbeManager& created = ProbeManager::Instance();
  EXPECT_FALSE(ProbeManager::IsInstanceNull());
  EXPECT_EQ(created.name(), "[Singleton] Tests.Managers.ProbeManager");
  EXPECT_EQ(created.awakeEvents, 1);
  EXPECT_EQ(&ProbeManager::Instance(), &created);
  EXPECT_EQ(world().roots().size(), 1u);
}

// During a scene load a manager is placed but not yet awake; asking for it then finds it, and
// when it wakes it recognises its own registration instead of removing itself as a duplicate.
TEST_F(SingletonTest, ManagerAskedForBeforeItWakesIsFoundNotDuplicated) {
  ProbeManager* placed = nullptr;
  {
    Engine::World::CreationBatch batch(world());
    placed = &world().CreateGameObject("placed").AddComponent<ProbeManager>();
    EXPECT_TRUE(ProbeManager::IsInstanceNull());
    EXPECT_EQ(&ProbeManager::Instance(), placed);
    EXPECT_EQ(placed->awakeEvents, 0);
  }
  EXPECT_EQ(placed->awakeEvents, 1);
  EXPECT_FALSE(placed->IsDestroyed());
  EXPECT_EQ(world().roots().size(), 1u);
}

TEST_F(SingletonTest, InactiveManagerIsNotFoundSoOneIsCreated) {
  Engine::GameObject& object = world().CreateGameObject("inactive");
  object.SetActive(false);
  ProbeManager& placed = object.AddComponent<ProbeManager>();
  ProbeManager& instance = ProbeManager::Instance();
  EXPECT_EQ(instance.name(), "[Singleton] Tests.Managers.ProbeManager");
  // Once activated, the placed one is the duplicate.
  object.SetActive(true);
  EXPECT_TRUE(placed.IsDestroyed());
  EXPECT_EQ(&ProbeManager::Instance(), &instance);
}

TEST_F(SingletonTest, DestroyedManagerReadsAsMissingAndIsSearchedAgain) {
  ProbeManager& first = ProbeManager::Instance();
  world().Destroy(&first.gameObject());
  RunFrames(1);
  EXPECT_TRUE(ProbeManager::IsInstanceNull());

  Engine::GameObject& other = world().CreateGameObject("replacement");
  auto& replacement = other.AddComponent<ProbeManager>();
  EXPECT_EQ(replacement.awakeEvents, 1)
      << "the old registration is gone, so this one is no duplicate";
  EXPECT_EQ(&ProbeManager::Instance(), &replacement);
}

TEST_F(SingletonTest, PersistentManagerUnderAParentMovesToTheRootAndSurvivesReload) {
  world().SetSceneBuilder("Main", [](Engine::World& w) {
    Engine::GameObject& parent = w.CreateGameObject("SceneRoot");
    Engine::GameObject& child = w.CreateGameObject("Managers", &parent);
    child.AddComponent<ProbeManager>().DontDestroyLoad = true;
  });
  world().LoadScene();
  ProbeManager& manager = ProbeManager::Instance();
  EXPECT_EQ(manager.gameObject().parent(), nullptr);
  EXPECT_TRUE(manager.DontDestroyLoad);
  ASSERT_EQ(world().roots().size(), 2u);

  Engine::Ref<ProbeManager> kept(manager);
  world().ReloadScene();
  RunFrames(1);
  // The reloaded scene brought a second copy, which removed itself; the persistent one stays.
  ASSERT_TRUE(kept);
  EXPECT_EQ(&ProbeManager::Instance(), kept.Get());
  EXPECT_EQ(kept->awakeEvents, 1);
  RunFrames(1);
  int copies = 0;
  for (const auto& root : world().roots()) {
    if (root->GetComponentInChildren<ProbeManager>(true) != nullptr) ++copies;
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(Awoken(), std::vector<std::string>{"Managers"});
}

}  // namespace
