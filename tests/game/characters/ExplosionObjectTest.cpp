// A breakable object: it finds its two models and its pieces, shows the intact model until it
// explodes, blows pieces restored to their places apart on every explosion, is whole again when
// disabled or when the game resets, and lets the pieces go a while after they flew.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/ExplodingObjectBase.h"
#include "game/core/GameManagerBase.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Vector3;
using ZandrelSDKSlim::ExplodingObjectBase;

class ExplosionObjectTest : public GameTests::GameTestFixture {
 protected:
  // A crate: the intact model and a cut one of three pieces in a row, the middle one without a
  // body of its own, all nested one level down as an artist would.
  ExplodingObjectBase& Crate() {
    GameObject& root = world().CreateGameObject("Crate");
    GameObject& art = world().CreateGameObject("Art", &root);
    model = &world().CreateGameObject("Model", &art);
    cut = &world().CreateGameObject("Exploded Model", &art);
    for (int i = 0; i < 3; ++i) {
      GameObject& piece = world().CreateGameObject("Piece", cut);
      piece.transform().SetLocalPosition({static_cast<float>(i - 1) * 0.5f, 0.0f, 0.0f});
      piece.AddComponent<Engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
      if (i != 1) piece.AddComponent<Rigidbody>();
    }
    auto& crate = root.AddComponent<ExplodingObjectBase>();
    crate.SetRefs();
    crate.ExplosionForceRange = {3.0f, 3.0f};
    crate.ExplosionRadius = 5.0f;
    crate.RemoveAfter = 0.0f;
    return crate;
  }

  GameObject* model = nullptr;
  GameObject* cut = nullptr;
};

TEST_F(ExplosionObjectTest, FindsItsModelsAndPiecesAndShowsTheIntactModel) {
  ExplodingObjectBase& crate = Crate();
  EXPECT_EQ(crate.Model.Get(), model);
  EXPECT_EQ(crate.ExplodedModel.Get(), cut);
  ASSERT_EQ(crate.ExplodedModelPieces.size(), 3u) << "a piece without a body gets one";
  ASSERT_EQ(crate.ExplodedModelPiecesPos.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(&crate.ExplodedModelPieces[i]->gameObject(), cut->GetChild(i));
    EXPECT_TRUE(crate.ExplodedModelPieces[i]->isKinematic());
    EXPECT_EQ(crate.ExplodedModelPiecesPos[i], cut->GetChild(i)->transform().localPosition());
  }
  RunFrames(1);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(cut->activeSelf());
}

TEST_F(ExplosionObjectTest, EveryExplosionRestoresThePiecesBeforeBlowingThemApart) {
  ExplodingObjectBase& crate = Crate();
  RunFrames(1);
  for (int round = 0; round < 2; ++round) {
    crate.Explode(Vector3{0.0f, -1.0f, 0.0f});
    EXPECT_FALSE(model->activeSelf());
    EXPECT_TRUE(cut->activeSelf());
    for (size_t i = 0; i < 3; ++i) {
      const Rigidbody& piece = *crate.ExplodedModelPieces[i];
      EXPECT_EQ(piece.transform().localPosition(), crate.ExplodedModelPiecesPos[i]) << round;
      EXPECT_EQ(piece.transform().localRotation(), Engine::Quaternion::identity());
      EXPECT_EQ(piece.velocity(), Vector3::zero());
      EXPECT_FALSE(piece.isKinematic());
    }
    RunFrames(20);
    // Away from the centre below: up, the outer pieces outwards.
    EXPECT_GT(crate.ExplodedModelPieces[1]->transform().localPosition().y, 0.2f) << round;
    EXPECT_LT(crate.ExplodedModelPieces[0]->transform().localPosition().x, -0.6f) << round;
    EXPECT_GT(crate.ExplodedModelPieces[2]->transform().localPosition().x, 0.6f) << round;
  }
}

TEST_F(ExplosionObjectTest, WithoutACutModelNothingExplodes) {
  GameObject& root = world().CreateGameObject("Plain");
  GameObject& whole = world().CreateGameObject("Model", &root);
  auto& plain = root.AddComponent<ExplodingObjectBase>();
  plain.SetRefs();
  RunFrames(1);
  plain.Explode(Vector3::zero());
  EXPECT_TRUE(whole.activeSelf());
  EXPECT_FALSE(plain.IsExploded());
}

TEST_F(ExplosionObjectTest, ItIsWholeAgainWhenDisabledOrWhenTheGameResets) {
  ExplodingObjectBase& crate = Crate();
  RunFrames(1);
  crate.Explode(Vector3::zero());
  ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(cut->activeSelf());

  crate.Explode(Vector3::zero());
  crate.SetEnabled(false);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(cut->activeSelf());
}

TEST_F(ExplosionObjectTest, AWhileAfterTheExplosionThePiecesShrinkAwayAndLeaveThePhysics) {
  ExplodingObjectBase& crate = Crate();
  crate.RemoveAfter = 1.0f;
  RunFrames(1);
  crate.Explode(Vector3{0.0f, -1.0f, 0.0f});
  RunFrames(55);
  EXPECT_TRUE(cut->activeSelf()) << "still flying before the second is over";
  RunFrames(25);  // the second and the shrink are over
  EXPECT_FALSE(cut->activeSelf());
  EXPECT_FALSE(model->activeSelf()) << "a broken object stays broken until it is reset";
  EXPECT_FALSE(crate.IsExploded());
  EXPECT_FALSE(crate.ExplodedModelPieces[0]->isActiveAndEnabled());
}

}  // namespace
