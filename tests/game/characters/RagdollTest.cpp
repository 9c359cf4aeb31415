// Loose body pieces: which bodies a ragdoll finds and where an added object hangs, the release
// under the level root with a velocity or an explosion, the delayed kinematic hold and the
// shrink-away once the time to remove runs out; and an explosion's own rules.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/ExplosionData.h"
#include "game/characters/Ragdoll.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Vector3;
using ZR::Game::Characters::Ragdoll;
using ZR::Game::Data::ExplosionData;

// Kept at file scope because the lambda in SetUp captures nothing and reads this pointer each time
// it is called, so a release finds whatever root the running test has set.
Engine::Transform* g_LevelRoot = nullptr;

class RagdollTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    g_LevelRoot = &world().CreateGameObject("LevelRoot").transform();
    ExplosionData::s_LevelRootSource = [] { return g_LevelRoot; };
  }
  // The level root source is static and outlives the fixture, so it is cleared here. Left in
  // place, it would carry on into later tests.
  void TearDown() override {
    ExplosionData::s_LevelRootSource = nullptr;
    g_LevelRoot = nullptr;
    GameTestFixture::TearDown();
  }

  // A body of its own, weightless so only the pushes move it, at a world position.
  Rigidbody& Body(GameObject& parent, const char* name, Vector3 at) {
    GameObject& go = world().CreateGameObject(name, &parent);
    go.transform().SetPosition(at);
    go.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Kinematic from the start, so a test that later finds isKinematic() false knows that the
    // release changed it.
    body.SetIsKinematic(true);
    return body;
  }

  // A ragdoll whose two pieces each hold one body; the second piece starts switched off.
  Ragdoll& TwoPieceRagdoll() {
    GameObject& root = world().CreateGameObject("Ragdoll");
    m_Ragdoll = &root.AddComponent<Ragdoll>();
    for (int i = 0; i < 2; ++i) {
      GameObject& piece = world().CreateGameObject(i == 0 ? "Arm" : "Leg", &root);
      // The bones stand at (0, 1, 0) and (2, 1, 0). The nearest-body cases and the explosion
      // centred on x = 1 are worked out from that gap of 2.
      bodies.push_back(&Body(piece, "Bone", {static_cast<float>(i) * 2.0f, 1.0f, 0.0f}));
      m_Ragdoll->AddRagdollTransform(&piece.transform());
      pieces.push_back(&piece);
    }
    // Switched off before the search, so the search has to look into inactive pieces to find the
    // second bone.
    pieces[1]->SetActive(false);
    m_Ragdoll->FindAllBody();
    return *m_Ragdoll;
  }

  Ragdoll* m_Ragdoll = nullptr;
  std::vector<GameObject*> pieces;
  std::vector<Rigidbody*> bodies;
};

TEST_F(RagdollTest, FindsEveryBodyInPieceOrderAndHangsAnObjectOnTheNearestBody) {
  Ragdoll& ragdoll = TwoPieceRagdoll();
  ASSERT_EQ(ragdoll.Bodies().size(), 2u) << "the inactive piece's body is found too";
  EXPECT_EQ(ragdoll.Bodies()[0].Get(), bodies[0]);
  EXPECT_EQ(ragdoll.Bodies()[1].Get(), bodies[1]);

  // Distances to the two bones: 1 and 3 for the first place, about 1.91 and 0.22 for the second,
  // and 1 and 1 for the third, where order decides.
  struct Case {
    Vector3 at;
    Engine::Transform* parent;
  } cases[] = {
      {{-1.0f, 1.0f, 0.0f}, &bodies[0]->transform()},
      {{1.9f, 1.2f, 0.0f}, &bodies[1]->transform()},
      {{1.0f, 1.0f, 0.0f}, &bodies[0]->transform()},  // a tie: the first body
  };
  for (const Case& c : cases) {
    GameObject& hat = world().CreateGameObject("Hat");
    // Placed before AddObject, since the choice of parent depends on where the object is at that
    // moment.
    hat.transform().SetPosition(c.at);
    ragdoll.AddObject(hat);
    EXPECT_EQ(hat.transform().parent(), c.parent) << c.at.x;
    EXPECT_EQ(hat.transform().position(), c.at) << "it keeps its place";
  }

  GameObject& empty = world().CreateGameObject("Empty");
  // This ragdoll has no pieces and no bodies, so the object falls back to the ragdoll's own
  // transform.
  auto& bare = empty.AddComponent<Ragdoll>();
  GameObject& hat = world().CreateGameObject("Hat");
  bare.AddObject(hat);
  EXPECT_EQ(hat.transform().parent(), &empty.transform());
}

TEST_F(RagdollTest, AReleaseFreesThePiecesUnderTheLevelRootWithTheVelocity) {
  Ragdoll& ragdoll = TwoPieceRagdoll();
  // A finite time is set first so that the check after the release means something: StartRagdoll
  // has to overwrite these 5 seconds with k_NeverRemove.
  ragdoll.SetTimeToRemove(5.0f);
  RunFrames(1);
  ragdoll.StartRagdoll(Vector3{0.0f, 0.0f, 3.0f});
  EXPECT_EQ(ragdoll.TimeToRemove(), Ragdoll::k_NeverRemove) << "a release never removes by itself";
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->transform().parent(), g_LevelRoot);
    EXPECT_TRUE(pieces[i]->activeInHierarchy());
    EXPECT_FALSE(bodies[i]->isKinematic());
  }
  const float z = bodies[0]->position().z;
  RunFrames(30);
  EXPECT_NEAR(bodies[0]->position().z - z, 1.5f, 0.1f) << "half a second at 3 units a second";
  EXPECT_NEAR(bodies[1]->velocity().z, 3.0f, 1e-3f);
}

TEST_F(RagdollTest, AnExplosionReleasePushesEveryBodyAwayFromItsCentre) {
  Ragdoll& ragdoll = TwoPieceRagdoll();
  RunFrames(1);
  ExplosionData explosion;
  explosion.m_Force = {2.0f, 2.0f};
  explosion.m_Radius = 10.0f;
  // The centre lies midway between the bones, so the first must be driven towards negative x and
  // the second towards positive x.
  ragdoll.StartRagdoll(explosion, Vector3{1.0f, 1.0f, 0.0f});
  RunFrames(1);
  EXPECT_LT(bodies[0]->velocity().x, -0.1f);
  EXPECT_GT(bodies[1]->velocity().x, 0.1f);
  EXPECT_EQ(pieces[1]->transform().parent(), g_LevelRoot);
}

TEST_F(RagdollTest, TheKinematicHoldWaitsItsDelayAndNeedsAnActiveRagdoll) {
  Ragdoll& ragdoll = TwoPieceRagdoll();
  RunFrames(1);
  ragdoll.StartRagdoll(Vector3::zero());
  ragdoll.SetKinematic(0.5f);
  // At 60 frames a second this is 0.33 s, short of the 0.5 s delay; the next 20 frames bring it to
  // 0.67 s.
  RunFrames(20);
  EXPECT_FALSE(bodies[0]->isKinematic()) << "a third of a second in";
  RunFrames(20);
  EXPECT_TRUE(bodies[0]->isKinematic());
  EXPECT_TRUE(bodies[1]->isKinematic());

  // Released again because the hold above left both bodies kinematic. Without this the last check
  // could not tell an ignored SetKinematic from one that worked.
  ragdoll.StartRagdoll(Vector3::zero());
  ragdoll.gameObject().SetActive(false);
  ragdoll.SetKinematic(0.0f);
  RunFrames(2);
  EXPECT_FALSE(bodies[0]->isKinematic());
}

TEST_F(RagdollTest, WhenTheTimeToRemoveRunsOutThePiecesShrinkAwayAndSwitchOff) {
  Ragdoll& ragdoll = TwoPieceRagdoll();
  RunFrames(1);
  ragdoll.StartRagdoll(Vector3::zero());
  // Has to come after StartRagdoll, which puts the time back to k_NeverRemove.
  ragdoll.SetTimeToRemove(0.5f);
  // The shrink runs from 0.5 s to 0.75 s, so 0.6 s falls inside it and the 15 further frames, at
  // 0.85 s, fall past its end.
  RunFrames(36);  // 0.6 s: shrinking
  EXPECT_TRUE(ragdoll.gameObject().activeSelf());
  EXPECT_LT(bodies[0]->transform().localScale().x, 1.0f);
  EXPECT_GT(bodies[0]->transform().localScale().x, 0.0f);
  RunFrames(15);  // the shrink's quarter of a second is over
  EXPECT_EQ(bodies[1]->transform().localScale(), Vector3::zero());
  // The release moved the pieces under the level root, so switching off the ragdoll alone would
  // leave them showing; each one is checked for itself.
  for (GameObject* piece : pieces) EXPECT_FALSE(piece->activeSelf());
  for (Rigidbody* body : bodies) EXPECT_FALSE(body->gameObject().activeSelf());
  EXPECT_FALSE(ragdoll.gameObject().activeSelf());
}

TEST_F(RagdollTest, AnExplosionNeedsARadiusAndForcesAboveZero) {
  struct Case {
    float min, max, radius;
    bool correct;
  } cases[] = {
      {1.0f, 2.0f, -1.0f, false},  // the default radius
      {1.0f, 2.0f, 0.0f, false},  {0.0f, 2.0f, 3.0f, false},
      {1.0f, 0.0f, 3.0f, false},  {1.0f, 2.0f, 3.0f, true},
  };
  // Each refused row has a single value at or below zero, so every one of the three is shown to be
  // enough for a refusal. Zero is refused as well as a negative number.
  for (const Case& c : cases) {
    ExplosionData explosion;
    explosion.m_Force = {c.min, c.max};
    explosion.m_Radius = c.radius;
    EXPECT_EQ(explosion.IsCorrectValues(), c.correct) << c.min << " " << c.max << " " << c.radius;
  }
  EXPECT_EQ(ExplosionData{}.m_Radius, -1.0f);
}

TEST_F(RagdollTest, AnExplosionFreesAndPushesEveryPresentBodyAsAnImpulse) {
  GameObject& holder = world().CreateGameObject("Holder");
  Rigidbody& near = Body(holder, "Near", {1.0f, 0.0f, 0.0f});
  Rigidbody& far = Body(holder, "Far", {0.0f, 0.0f, 4.0f});
  // The mass shows that the push is divided by it. The sphere's surface is 1.0 - 0.1 = 0.9 from
  // the centre, so the expected speed is 4 * 0.91 / 2 = 1.82.
  near.SetMass(2.0f);
  far.gameObject().SetActive(false);
  RunFrames(1);

  ExplosionData explosion;
  explosion.m_Force = {4.0f, 4.0f};
  explosion.m_Radius = 10.0f;
  // The null entry stands between the two bodies, so the explosion has to step over it and still
  // reach the far one, which is switched off when the call is made.
  std::vector<Rigidbody*> list = {&near, nullptr, &far};
  explosion.Explosion(list, Vector3::zero());
  EXPECT_EQ(near.transform().parent(), g_LevelRoot);
  EXPECT_TRUE(far.gameObject().activeSelf());
  EXPECT_FALSE(far.isKinematic());
  RunFrames(1);
  // An impulse: the whole push at once, divided by the mass, less the falloff with distance.
  EXPECT_NEAR(near.velocity().x, 4.0f * (1.0f - 0.9f / 10.0f) / 2.0f, 0.05f);
  EXPECT_GT(far.velocity().z, 0.1f);
}

}  // namespace
