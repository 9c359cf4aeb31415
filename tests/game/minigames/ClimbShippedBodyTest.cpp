// The climb on the game's own bodies (a puppet of physical parts, feet and painted looks) with
// what the climb adds to them: the arms reach up for the fists on the hooks, and a climber left
// on the wall drops as a ragdoll that the floor catches before it shrinks away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Puppet.h"
#include "game/characters/Ragdoll.h"
#include "game/content/CharacterContent.h"
#include "game/tournament/LevelSpawner.h"
#include "tests/game/minigames/ClimbScene.h"

namespace ClimbTests {
namespace {

using State = CharacterBase::eState;

class ClimbShippedBodyTest : public ClimbFixture {
 protected:
  void SetUp() override {
    ClimbFixture::SetUp();
    const ZR::Game::Content::CharacterContent bodies(
        ZR::Game::Content::CharacterContent::Sources::Load(Engine::Assets(AssetsDir())));
    const Engine::Prefab shipped = bodies.SkinTemplate("Climber", {"Hero", "Red", "Blue", "Green"});
    ZandrelSDKSlim::PrefabLibrary::Register(
        "Climber",
        Engine::Prefab("Climber", [shipped, skin = templateData.Skin](Engine::GameObject& root) {
          shipped.build(root);
          if (auto* built = root.GetComponent<ZR::Game::Characters::SkinBase>()) {
            ClimbingContent::ApplySkin(*built, skin);
          }
        }));
  }

  // The arm parts of a body's puppet (left, then right by their side).
  static std::vector<const Engine::Puppet::Muscle*> Arms(const CharacterBase& climber) {
    std::vector<const Engine::Puppet::Muscle*> arms;
    const Engine::Puppet& puppet = *climber.Skin()->Puppet();
    for (int i = 0; i < puppet.muscleCount(); ++i) {
      if (puppet.GetMuscle(i).group == Engine::MuscleGroup::Arm)
        arms.push_back(&puppet.GetMuscle(i));
    }
    return arms;
  }
};

TEST_F(ClimbShippedBodyTest, ArmsReachUpForTheHooksAndALeftClimberFallsAsARagdoll) {
  BuildClimb();
  MiniGameClimbing* climb = RunUntilHanging();
  ASSERT_NE(climb, nullptr);
  const ClimbRoad& mine = *climb->PlayerRoad();
  const CharacterBase& me = *mine.Character();
  RunFrames(30);
  const std::vector<const Engine::Puppet::Muscle*> arms = Arms(me);
  ASSERT_EQ(arms.size(), 2u);
  const float body = me.Skin()->transform().position().y;
  for (const Engine::Puppet::Muscle* arm : arms) {
    // A hanging arm's part points from the shoulder up to the hook above the head.
    EXPECT_GT(arm->target->position().y - body, 1.3f);
    EXPECT_GT(arm->body->position().y - body, 1.2f) << "the physical arm follows its target";
  }
  for (const auto* fist : {me.Skin()->LeftFist(), me.Skin()->RightFist()}) {
    const float toHook = std::min(
        Engine::Vector3::Distance(fist->transform().position(), mine.GetHook(0)->ClimbPosition()),
        Engine::Vector3::Distance(fist->transform().position(), mine.GetHook(1)->ClimbPosition()));
    EXPECT_LT(toHook, 1e-3f);
  }

  // Two opponents over the top: the player drops.
  for (int step = 0; step < 3; ++step) {
    for (size_t i = 1; i < 3; ++i) climb->CreateAction(*climb->Roads()[i]->Character());
  }
  ASSERT_TRUE(RunUntil([&] { return mine.IsFallen(); }, 600));
  const auto* ragdoll = me.Skin()->GetComponent<ZR::Game::Characters::Ragdoll>();
  ASSERT_NE(ragdoll, nullptr);
  ASSERT_GE(ragdoll->Bodies().size(), 6u) << "every part of the body, its feet and fists";
  const Engine::Rigidbody& arm = *arms.front()->body;
  const float from = arm.position().y;
  RunFrames(90);
  EXPECT_LT(arm.position().y, from - 1.0f) << "it falls";
  EXPECT_GT(arm.position().y, -0.5f) << "the floor catches it";
  EXPECT_EQ(arm.transform().parent(), ZR::Game::Managers::LevelSpawner::Root());
  ASSERT_TRUE(RunUntil([&] { return !ragdoll->gameObject().activeSelf(); }, 600));
}

}  // namespace
}  // namespace ClimbTests
