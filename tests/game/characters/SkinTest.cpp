// Skins: looks switched by name with the first look as fallback, look names, the puppet switched
// with its own blend time standing in for a negative one, muscle changes stopped with the skin,
// and the gun mounts falling back to the skin's own node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/SkinSimple.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using Engine::MuscleGroup;
using Engine::Puppet;
using ZR::Game::Characters::MuscleTarget;
using ZR::Game::Characters::SkinSimple;

class SkinTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    root = &world().CreateGameObject("Skin");
    skin = &root->AddComponent<SkinSimple>();
    // Three looks; the first two share the body mesh, as looks that differ only in a hat do.
    Engine::GameObject& body = world().CreateGameObject("body", root);
    for (const char* name : {"Hero", "Crimson", "Azure"}) {
      Engine::GameObject& hat = world().CreateGameObject(std::string(name) + "Hat", root);
      hats.push_back(&hat);
      SkinSimple::SkinData look{name, {&hat}};
      if (std::string(name) != "Azure") look.Objects.push_back(&body);
      skin->AddSkinData(look);
    }
    shared = &body;
  }
  std::vector<bool> HatsShown() const {
    std::vector<bool> shown;
    for (const Engine::GameObject* hat : hats) shown.push_back(hat->activeSelf());
    return shown;
  }

  Engine::GameObject* root = nullptr;
  SkinSimple* skin = nullptr;
  std::vector<Engine::GameObject*> hats;
  Engine::GameObject* shared = nullptr;
};

TEST_F(SkinTest, ExactlyTheNamedLookIsShownAndAnUnknownNameShowsTheFirst) {
  skin->SetSkinName("Crimson");
  EXPECT_EQ(HatsShown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(shared->activeSelf());
  skin->SetSkinName("Azure");
  EXPECT_EQ(HatsShown(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(shared->activeSelf()) << "the body of the other looks is hidden";
  for (const char* unknown : {"Nobody", "crimson", ""}) {
    skin->SetSkinName(unknown);
    EXPECT_EQ(HatsShown(), (std::vector<bool>{true, false, false})) << unknown;
  }
  skin->setSkinIndex(99);
  EXPECT_EQ(HatsShown(), (std::vector<bool>{false, false, true})) << "the index is clamped";
  skin->setSkinIndex(-3);
  EXPECT_EQ(HatsShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(SkinTest, NamesAreTheLooksInOrderAndMatchExactly) {
  EXPECT_EQ(skin->SkinNames(), (std::vector<std::string>{"Hero", "Crimson", "Azure"}));
  EXPECT_TRUE(skin->IsHaveSkin("Azure"));
  EXPECT_FALSE(skin->IsHaveSkin("azure"));
  SkinSimple& bare = world().CreateGameObject("bare").AddComponent<SkinSimple>();
  bare.SetSkinName("Hero");
  bare.setSkinIndex(0);
  EXPECT_TRUE(bare.SkinNames().empty());
}

TEST_F(SkinTest, APuppetSwitchUsesThePuppetsOwnBlendTimeForANegativeOne) {
  Puppet& puppet = MakePuppet({MuscleGroup::Hips}, root);
  puppet.SetBlendTime(0.4f);
  skin->SetPuppet(&puppet);
  RunFrames(1);
  skin->DisablePuppet(-1.0f);
  EXPECT_EQ(puppet.mode(), Puppet::Mode::Disabled);
  RunFrames(2);  // 0.2 s of a 0.4 s blend
  EXPECT_NEAR(puppet.modeBlend(), 0.5f, 0.06f);
  RunFrames(3);
  EXPECT_EQ(puppet.modeBlend(), 1.0f);
  // The blend time was read once: a puppet retuned later keeps the first value for -1.
  puppet.SetBlendTime(5.0f);
  skin->EnablePuppet(-1.0f);
  EXPECT_EQ(puppet.mode(), Puppet::Mode::Active);
  RunFrames(5);
  EXPECT_EQ(puppet.modeBlend(), 0.0f);
  skin->DisablePuppet(0.0f);
  EXPECT_EQ(puppet.modeBlend(), 1.0f) << "no blend time switches at once";
}

TEST_F(SkinTest, DisablingTheSkinStopsItsMuscleChanges) {
  Puppet& puppet = MakePuppet({MuscleGroup::Hips, MuscleGroup::Leg}, root);
  skin->SetPuppet(&puppet);
  RunFrames(1);
  skin->SetMuscleTargets([](MuscleGroup) { return MuscleTarget{0.0f, 0.0f, 0.0f}; }, 1.0f);
  RunFrames(3);
  const float pin = puppet.GetMuscle(1).props.pinWeight;
  ASSERT_LT(pin, 1.0f);
  skin->SetEnabled(false);
  RunFrames(10);
  EXPECT_EQ(puppet.GetMuscle(1).props.pinWeight, pin);
}

TEST_F(SkinTest, AMuscleProfileComesFromTheConfigurationByItsSituation) {
  Puppet& puppet = MakePuppet({MuscleGroup::Hips, MuscleGroup::Arm}, root);
  skin->SetPuppet(&puppet);
  RunFrames(1);
  skin->SetMuscleData(nullptr);  // a missing profile changes nothing
  EXPECT_EQ(puppet.GetMuscle(0).props.pinWeight, 1.0f);
  // The shipped fall profile lets go at once (no time): pin 0, muscle 0.2, damper 0.5.
  skin->SetMuscleData(ZR::Game::Data::GameConstants::eMusclePropType::PodiumFall);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(puppet.GetMuscle(i).props.pinWeight, 0.0f);
    EXPECT_EQ(puppet.GetMuscle(i).props.muscleWeight, 0.2f);
    EXPECT_EQ(puppet.GetMuscle(i).props.muscleDamper, 0.5f);
  }
  // The climbing profile overrides the arms only, over 0.2 s.
  skin->SetMuscleData(ZR::Game::Data::GameConstants::eMusclePropType::Climb);
  RunFrames(3);
  EXPECT_FLOAT_EQ(puppet.GetMuscle(0).props.pinWeight, 1.0f);
  EXPECT_FLOAT_EQ(puppet.GetMuscle(1).props.pinWeight, 0.6f);
}

TEST_F(SkinTest, GunMountsFallBackToTheSkinsOwnNode) {
  EXPECT_EQ(&skin->PistolDuelRight(), &root->transform());
  EXPECT_EQ(&skin->PistolDuelLeft(), &root->transform());
  Engine::GameObject& hand = world().CreateGameObject("hand", root);
  skin->SetPistolDuelMounts(&hand.transform(), nullptr);
  EXPECT_EQ(&skin->PistolDuelRight(), &hand.transform());
  world().DestroyImmediate(&hand);
  EXPECT_EQ(&skin->PistolDuelRight(), &root->transform()) << "a mount that went away";
}

}  // namespace
