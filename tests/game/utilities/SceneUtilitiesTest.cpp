// The scene utility components, each driven through frames as a scene runs them: what a reset
// clears, when the win particles play, the canvas match for each screen shape, the snapping,
// spawning, spinning, following and scrolling helpers and the particle helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/core/GameManagerBase.h"
#include "game/utilities/ClearInRestart.h"
#include "game/utilities/Destroyer.h"
#include "game/utilities/DynamicCanvasScaler.h"
#include "game/utilities/ExtensionMethodsV2.h"
#include "game/utilities/FixedTimeParticleSystem.h"
#include "game/utilities/FollowPosition.h"
#include "game/utilities/GameWinParticle.h"
#include "game/utilities/GridPositionHelper.h"
#include "game/utilities/ImageToggle.h"
#include "game/utilities/JointScaler.h"
#include "game/utilities/LookToCamera.h"
#include "game/utilities/ParticleColorUpdater.h"
#include "game/utilities/SimpleRotator.h"
#include "game/utilities/SimpleRotatorV2.h"
#include "game/utilities/SimpleSpawner.h"
#include "game/utilities/Spinner.h"
#include "game/utilities/UVPanner.h"
#include "game/utilities/UVPannerPerformance.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZandrelSDKSlim::GameManagerBase;
namespace Objects = ZR::Game::Objects;

// Drives the utility components in a live world: a test creates objects, sets the components'
// fields, steps frames of 1/60 s with RunFrames and reads back transforms, counts or settings.
// Where a component must find its setup in place as it wakes, the object is switched off first and
// on again once the fields are set. Destruction takes effect at the end of a frame, so the checks
// for it follow a RunFrames call. The screen size and the OnGameReset event are static and outlive
// a single object, so the fixture restores the first and one test counts the listeners of the
// second.
class SceneUtilitiesTest : public GameTests::GameTestFixture {
 protected:
  // The canvas test changes the static screen size, which would otherwise carry over into
  // whichever test runs next in the same process.
  void TearDown() override {
    Engine::Screen::ResetForTests();
    GameTestFixture::TearDown();
  }

  // Gives each child a child of its own, so a node made with 3 children has 6 descendants while
  // childCount() still reports 3. The world owns the objects; the caller gets a plain reference.
  GameObject& WithChildren(const char* i_Name, int i_Count) {
    GameObject& parent = world().CreateGameObject(i_Name);
    for (int i = 0; i < i_Count; ++i) {
      GameObject& child = world().CreateGameObject("Child", &parent);
      world().CreateGameObject("Grandchild", &child);
    }
    return parent;
  }
};

TEST_F(SceneUtilitiesTest, RemovingAllChildrenAndClearingOnResetEmptyTheNodeAtTheFrameEnd) {
  GameObject& node = WithChildren("Node", 3);
  // One child is inactive, so a removal that visited active children alone would leave it behind.
  node.GetChild(1)->SetActive(false);
  ZR::Game::Extensions::ExtensionMethodsV2::RemoveAllChild(node);
  // Still there, going, until the frame ends; a second clear in the same frame is harmless.
  EXPECT_EQ(node.childCount(), 3u);
  EXPECT_TRUE(node.GetChild(0)->IsDestroying());
  // The same removal through the transform overload, this time over children that are already
  // being destroyed.
  ZR::Game::Extensions::ExtensionMethodsV2::RemoveAllChild(node.transform());
  RunFrames(1);
  EXPECT_EQ(node.childCount(), 0u);

  // ClearInRestart: every reset empties its node, inactive children included, while it lives.
  GameObject& cleared = WithChildren("Effects", 2);
  cleared.GetChild(0)->SetActive(false);
  cleared.AddComponent<Objects::ClearInRestart>();
  // Counted after the component is added but before a frame has run; the increase by one below
  // therefore comes from the component subscribing during that frame.
  const size_t before = GameManagerBase::OnGameReset.ListenerCount();
  RunFrames(1);
  EXPECT_EQ(GameManagerBase::OnGameReset.ListenerCount(), before + 1);
  GameManagerBase::OnGameReset.Raise();
  RunFrames(1);
  EXPECT_EQ(cleared.childCount(), 0u);
  world().CreateGameObject("Spawned later", &cleared);
  // The subscription has to survive the node being switched off, unlike one that is dropped on
  // disable.
  cleared.SetActive(false);
  GameManagerBase::OnGameReset.Raise();
  RunFrames(1);
  EXPECT_EQ(cleared.childCount(), 0u) << "an inactive node is cleared too";
  world().Destroy(&cleared);
  RunFrames(1);
  // Back to the first count: destroying the node must end its subscription, or a later reset would
  // call into a component that is gone.
  EXPECT_EQ(GameManagerBase::OnGameReset.ListenerCount(), before);
}

// Looks at each object twice, after 18 frames (0.3 s) and after 60 (1 s). A delay of 0.5 s falls
// between the two, so the object must be there at the first look and gone at the second.
TEST_F(SceneUtilitiesTest, DestroyerGoesAfterItsDelayEvenWhenSwitchedOff) {
  struct Case {
    float delay;
    bool switchedOff;
    bool goneAfterASecond;
  };
  // The second case switches the object off at 0.3 s and still expects it gone, so the countdown
  // can't depend on the object being active. A delay of zero or less means no timed destruction,
  // not an immediate one.
  const Case cases[] = {
      {0.5f, false, true}, {0.5f, true, true}, {-1.0f, false, false}, {0.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << (c.switchedOff ? " off" : ""));
    GameObject& object = world().CreateGameObject("Effect");
    // The Ref turns false once its object is destroyed, so the test can ask about the object
    // without touching a dangling reference.
    Engine::Ref<GameObject> ref(object);
    object.AddComponent<Objects::Destroyer>().m_Delay = c.delay;
    RunFrames(18);  // 0.3 s
    EXPECT_TRUE(ref);
    if (c.switchedOff) object.SetActive(false);
    RunFrames(42);
    EXPECT_EQ(!ref, c.goneAfterASecond);
    // A case without a timed destruction leaves its object alive, so it is removed here before the
    // next case begins.
    if (ref) world().Destroy(ref.Get());
    RunFrames(1);
  }
  GameObject& object = world().CreateGameObject("Manual");
  Engine::Ref<GameObject> ref(object);
  auto& destroyer = object.AddComponent<Objects::Destroyer>();
  // DisableGO only switches the object off; DestroyGO must then still work on the inactive object,
  // with the removal seen after the next frame.
  destroyer.DisableGO();
  EXPECT_FALSE(object.activeSelf());
  destroyer.DestroyGO();
  RunFrames(1);
  EXPECT_FALSE(ref);
}

// Walks one component through a sequence of phases in which each step starts from the state the
// previous one left. The phases come from an event local to the test, so they can be raised
// directly without a tournament running.
TEST_F(SceneUtilitiesTest, WinParticlesPlayOnAWonRoundAndStopClearedOnQualificationOrReset) {
  Engine::Event<eGameCycleType> phases;
  GameObject& object = world().CreateGameObject("Confetti");
  // Kept off until the particles and the phase event are assigned, so the component has both when
  // it is enabled.
  object.SetActive(false);
  auto& particles = object.AddComponent<Engine::ParticleSystem>();
  particles.settings().rateOverTime = 200.0f;  // plays on awake: the component stops it
  auto& win = object.AddComponent<Objects::GameWinParticle>();
  win.Particle = &particles;
  win.SetPhaseEvent(&phases);
  object.SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_EQ(particles.particleCount(), 0);

  struct Step {
    const char* what;
    std::function<void()> action;
    bool playing;
  };
  // Builds a step's action: the returned closure keeps the phase by value and refers to the local
  // event, which outlives the steps.
  auto phase = [&phases](eGameCycleType i_Type) {
    return [&phases, i_Type] { phases.Raise(i_Type); };
  };
  // The order matters. LobbyWinner comes while the particles play and must leave them playing,
  // which shows that not every other phase stops them; the second win gives the reset something to
  // stop.
  const Step steps[] = {
      {"welcome", phase(eGameCycleType::LobbyWelcome), false},
      {"round lost", phase(eGameCycleType::MiniGameDefeat), false},
      {"round won", phase(eGameCycleType::MiniGameWin), true},
      {"tournament won meanwhile", phase(eGameCycleType::LobbyWinner), true},
      {"qualification", phase(eGameCycleType::LobbyQualified), false},
      {"won again", phase(eGameCycleType::MiniGameWin), true},
      {"game reset", [] { GameManagerBase::OnGameReset.Raise(); }, false},
  };
  for (const Step& step : steps) {
    step.action();
    // Checked before any frame runs, so the stop has to remove live particles itself instead of
    // letting them age out. A playing step is judged only after the frames below, since emission
    // needs time: 10 frames at 200 per second give about 33 particles.
    if (!step.playing) {
      EXPECT_EQ(particles.particleCount(), 0) << step.what << ": cleared at once";
    }
    RunFrames(10);
    EXPECT_EQ(particles.isPlaying(), step.playing) << step.what;
    EXPECT_EQ(particles.particleCount() > 0, step.playing) << step.what;
  }

  // Without particles it hears the phases and does nothing; once gone it hears nothing.
  const size_t listening = phases.ListenerCount();
  GameObject& bare = world().CreateGameObject("Bare");
  bare.AddComponent<Objects::GameWinParticle>().SetPhaseEvent(&phases);
  RunFrames(1);
  phases.Raise(eGameCycleType::MiniGameWin);
  GameManagerBase::OnGameReset.Raise();
  world().Destroy(&object);
  world().Destroy(&bare);
  RunFrames(1);
  // The earlier count included the first component but not the bare one. One less than that count
  // means both have unsubscribed.
  EXPECT_EQ(phases.ListenerCount(), listening - 1);
}

// The match runs from 0 to 0.5 between the minimum and maximum aspect (width divided by height),
// then from 0.5 to 1 between the maximum and the iPad aspect, and is held at 0 and 1 outside them.
TEST_F(SceneUtilitiesTest, CanvasMatchFollowsTheScreenShapeAndOnlyWhenTheSizeChanges) {
  GameObject& cameraObject = world().CreateGameObject("Main Camera");
  cameraObject.AddComponent<Engine::Camera>().SetMainCamera(true);
  GameObject& canvas = world().CreateGameObject("Canvas");
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  auto& dynamic = canvas.AddComponent<Objects::DynamicCanvasScaler>();
  dynamic.m_CanvasScaler = &scaler;
  dynamic.m_MinAspect = 0.45f;
  dynamic.m_MaxAspect = 0.5625f;
  dynamic.m_MaxAspectIpad = 0.75f;
  struct Case {
    int width, height;
    float match;
  };
  // For 405 x 800 the aspect is 0.50625, halfway from 0.45 to 0.5625, hence 0.25. For 525 x 800 it
  // is 0.65625, halfway from 0.5625 to 0.75, hence 0.75. The first and last cases lie outside the
  // range and show the clamping.
  const Case cases[] = {
      {400, 1000, 0.0f}, {450, 1000, 0.0f}, {405, 800, 0.25f}, {720, 1280, 0.5f},
      {525, 800, 0.75f}, {750, 1000, 1.0f}, {1280, 720, 1.0f},
  };
  for (const Case& c : cases) {
    Engine::Screen::SetResolution(c.width, c.height);
    RunFrames(1);
    EXPECT_NEAR(scaler.matchWidthOrHeight(), c.match, 1e-4f) << c.width << " x " << c.height;
  }
  // The same size again: the match someone else set stays.
  scaler.SetMatchWidthOrHeight(0.3f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 0.3f);
  // A real change of size, from the last case's 1280 x 720, makes the component compute the match
  // again and overwrite the 0.3.
  Engine::Screen::SetResolution(720, 1280);
  RunFrames(1);
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 0.5f);
}

// Each of x and z is divided by the cell size, rounded to a whole number and multiplied back,
// while y becomes 0. With cells of 5, x = 7.4 gives 1.48, then 1, then 5, and z = -2.6 gives
// -0.52, then -1, then -5.
TEST_F(SceneUtilitiesTest, GridSnapsChildrenToCellCornersOnTheGround) {
  struct Case {
    float cell;
    Vector3 from;
    Vector3 to;
  };
  // In the second case 12.5 / 5 = 2.5 rounds down to 2 and 17.5 / 5 = 3.5 rounds up to 4. A cell
  // size of 0 can't be divided by, so that case expects the position untouched, its height
  // included.
  const Case cases[] = {
      {5.0f, {7.4f, 3.0f, -2.6f}, {5.0f, 0.0f, -5.0f}},
      {5.0f, {12.5f, 0.0f, 17.5f}, {10.0f, 0.0f, 20.0f}},  // halves go to the even cell
      {2.0f, {-2.9f, -1.0f, 0.9f}, {-2.0f, 0.0f, 0.0f}},
      {0.0f, {1.3f, 2.0f, 3.0f}, {1.3f, 2.0f, 3.0f}},  // no grid: left alone
  };
  for (const Case& c : cases) {
    GameObject& grid = WithChildren("Grid", 1);
    grid.GetChild(0)->transform().SetLocalPosition(c.from);
    auto& helper = grid.AddComponent<Objects::GridPositionHelper>();
    helper.m_CellSize = c.cell;
    helper.UpdateCells();
    const Vector3 p = grid.GetChild(0)->transform().localPosition();
    // Exact comparison works here because the snapped values are small whole numbers and the
    // unsnapped case must not alter the position at all.
    EXPECT_TRUE(p.x == c.to.x && p.y == c.to.y && p.z == c.to.z)
        << "cell " << c.cell << ": " << p.x << ", " << p.y << ", " << p.z;
    world().Destroy(&grid);
  }
}

// The row starts with two unrelated children and is spawned twice within one frame, so both the
// old children and the first batch must be gone before the count is right.
TEST_F(SceneUtilitiesTest, SpawnerLaysOutARowAndReplacesTheLastOne) {
  GameObject& row = WithChildren("Row", 2);
  auto& spawner = row.AddComponent<Objects::SimpleSpawner>();
  // The template turns its root by 45 degrees so that the identity rotation expected below can
  // come only from the spawner resetting it.
  spawner.Prefab = Engine::Prefab("Coin", [](GameObject& i_Root) {
    i_Root.transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  });
  spawner.Count = 3;
  spawner.Delta = {2.0f, 0.0f, 1.0f};
  // The row itself is turned, which separates local placement from world placement: the checks
  // below hold only if the offsets are applied in the row's own space.
  row.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  spawner.Spawn();
  spawner.Spawn();
  RunFrames(1);
  ASSERT_EQ(row.childCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const Engine::Transform& coin = row.GetChild(i)->transform();
    // Coin i stands at i times Delta, starting on the row's origin: (0, 0, 0), (2, 0, 1) and (4,
    // 0, 2).
    EXPECT_EQ(coin.localPosition().x, 2.0f * static_cast<float>(i));
    EXPECT_EQ(coin.localPosition().z, 1.0f * static_cast<float>(i));
    EXPECT_TRUE(
        Engine::Quaternion::SameRotation(coin.localRotation(), Engine::Quaternion::identity()));
  }
  spawner.Prefab = {};
  spawner.Spawn();
  RunFrames(1);
  EXPECT_EQ(row.childCount(), 0u) << "without a template the row is only cleared";
}

// The speeds and vectors are chosen so that the four rotators share one expected result: 0.5 x 120
// and 2 x 30 both make 60 degrees per second.
TEST_F(SceneUtilitiesTest, RotatorsAndSpinnerTurnAtTheirSpeedInTheirPass) {
  using eUpdateType = Objects::SimpleRotator::eUpdateType;
  std::vector<GameObject*> turned;
  for (eUpdateType pass :
       {eUpdateType::Update, eUpdateType::FixedUpdate, eUpdateType::LateUpdate}) {
    GameObject& object = world().CreateGameObject("Rotator");
    auto& rotator = object.AddComponent<Objects::SimpleRotator>();
    rotator.UpdateType = pass;
    rotator.Speed = 0.5f;
    rotator.RotationVector = {0.0f, 120.0f, 0.0f};
    turned.push_back(&object);
  }
  GameObject& v2 = world().CreateGameObject("RotatorV2");
  auto& rotatorV2 = v2.AddComponent<Objects::SimpleRotatorV2>();
  rotatorV2.Speed = 2.0f;
  rotatorV2.RotationVector = {0.0f, 30.0f, 0.0f};
  turned.push_back(&v2);

  // A spinner under a tilted parent turns in the world about the vertical.
  GameObject& parent = world().CreateGameObject("Tilted");
  // The tilt would show up in the coin's world rotation if the spinner turned it in the parent's
  // space.
  parent.transform().SetEulerAngles({30.0f, 0.0f, 0.0f});
  GameObject& coin = world().CreateGameObject("Coin", &parent);
  auto& spinner = coin.AddComponent<Objects::Spinner>();
  // Speed counts turns per second here: 0.25 of 360 degrees is the 90 degrees added to the start
  // angle below.
  spinner.Speed = 0.25f;
  GameObject& other = world().CreateGameObject("Coin2");
  auto& otherSpinner = other.AddComponent<Objects::Spinner>();
  EXPECT_GE(spinner.Angle(), 0.0f);
  EXPECT_LE(spinner.Angle(), 360.0f);
  EXPECT_NE(spinner.Angle(), otherSpinner.Angle()) << "each starts at its own angle";
  // The start angle differs between spinners, so it is read before the frames run and the expected
  // angle is built from it.
  const float startAngle = spinner.Angle();

  RunFrames(60);
  // A second of frames, or the fixed steps that fit in it (one step is 1.2 degrees here); a
  // rotator that also turned in another pass would be far off.
  for (GameObject* object : turned) {
    EXPECT_NEAR(object->transform().eulerAngles().y, 60.0f, 1.3f) << object->name();
  }
  // Wraps past a full turn: a start at 300 gives 390, which becomes 30. The spinner's own angle
  // gets 360 added before its wrap, so a slightly negative value would also land in the same
  // range.
  const float expected = std::fmod(startAngle + 90.0f, 360.0f);
  EXPECT_NEAR(std::fmod(spinner.Angle() + 360.0f, 360.0f), expected, 0.05f);
  // The angle grows while the object turns the negative way about the vertical, hence the minus
  // sign.
  EXPECT_TRUE(Engine::Quaternion::SameRotation(
      coin.transform().rotation(), Engine::Quaternion::AngleAxis(-expected, Vector3::up()), 1e-4f));
}

// The targets are moved before the frame and compared after just one, so a follower that lagged a
// frame behind would fail.
TEST_F(SceneUtilitiesTest, FollowerAndBillboardTrackTheirTargetsAfterTheFrame) {
  GameObject& cameraObject = world().CreateGameObject("Main Camera");
  cameraObject.AddComponent<Engine::Camera>().SetMainCamera(true);
  cameraObject.transform().SetPosition({0.0f, 9.0f, 11.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, -8.0f});
  GameObject& runner = world().CreateGameObject("Runner");
  GameObject& shadow = world().CreateGameObject("Shadow");
  shadow.AddComponent<Objects::FollowPosition>().m_Follow = &runner.transform();
  GameObject& label = world().CreateGameObject("Label");
  label.AddComponent<Objects::LookToCamera>();
  // The camera moves sideways but keeps its rotation. The label stays put and must still match
  // that rotation, so it copies the camera's orientation and does not aim at the camera's
  // position.
  for (float x : {1.0f, -4.0f}) {
    runner.transform().SetPosition({x, 0.5f, 2.0f});
    cameraObject.transform().SetPosition({x, 9.0f, 11.0f});
    RunFrames(1);
    EXPECT_EQ(shadow.transform().position().x, x);
    EXPECT_EQ(shadow.transform().position().z, 2.0f);
    EXPECT_TRUE(Engine::Quaternion::SameRotation(label.transform().rotation(),
                                                 cameraObject.transform().rotation()));
  }
  // Once the followed node is gone the follower stays where it was.
  world().Destroy(&runner);
  RunFrames(2);
  EXPECT_EQ(shadow.transform().position().x, -4.0f);
}

// Compares two ways of scrolling: one rewrites the texture coordinates of a mesh, the other leaves
// the mesh alone and shifts the material's offset.
TEST_F(SceneUtilitiesTest, TextureScrollersMoveTheirOwnCoordinatesOrTheMaterialOffset) {
  auto shared = std::make_shared<Engine::Mesh>("Water");
  shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(shared->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}));
  // The refused call must also leave the earlier coordinates in place, since the shared mesh is
  // read again at the end.
  EXPECT_FALSE(shared->SetUv({{0.0f, 0.0f}})) << "one coordinate per vertex";
  GameObject& water = world().CreateGameObject("Water");
  auto& filter = water.AddComponent<Engine::MeshFilter>();
  filter.SetSharedMesh(shared);
  auto& panner = water.AddComponent<Objects::UVPanner>();
  panner.UVScale = {2.0f, 3.0f};
  panner.UVPanDirection = {1.0f, 0.5f};
  panner.AnimationSpeed = 0.5f;
  GameObject& belt = world().CreateGameObject("Belt");
  auto& offset = belt.AddComponent<Objects::UVPannerPerformance>();
  offset.Material = std::make_shared<Engine::Material>();
  offset.AnimationDir = {0.0f, 1.0f};
  offset.AnimationSpeed = 0.6f;

  RunFrames(60);
  // The scale once at the start, then half a unit per second along (1, 0.5).
  const std::vector<Vector2>& uv = filter.sharedMesh()->uv();
  EXPECT_NE(filter.sharedMesh(), shared) << "the object scrolls its own copy";
  EXPECT_EQ(shared->uv()[1].x, 1.0f) << "the shared mesh stays still";
  // After one second the pan is 0.5 x (1, 0.5) = (0.5, 0.25). Vertex 1 has x = 1 x 2 + 0.5 = 2.5
  // and vertex 2 has y = 1 x 3 + 0.25 = 3.25; scaling in each frame would give far larger values.
  EXPECT_NEAR(uv[0].x, 0.5f, 1e-4f);
  EXPECT_NEAR(uv[1].x, 2.5f, 1e-4f);
  EXPECT_NEAR(uv[2].y, 3.25f, 1e-4f);
  // The offset is written, then moved on: the material shows the offset of the frame before.
  EXPECT_NEAR(offset.TextureOffset().y, 0.6f, 1e-4f);
  // A frame adds 0.6 / 60 = 0.01, so the component holds 0.60 after 60 frames while the material
  // was last given 0.59.
  EXPECT_NEAR(offset.Material->GetTextureOffset(Engine::Material::kMainTex).y, 0.59f, 1e-4f);
}

// The anchors are changed after the arm is switched on but before its first frame. The old values
// return, so they were recorded no later than the switching on and are written back during the
// frame.
TEST_F(SceneUtilitiesTest, JointScalerHoldsTheAnchorsItFound) {
  GameObject& arm = world().CreateGameObject("Arm");
  arm.SetActive(false);
  arm.AddComponent<Engine::Rigidbody>();
  auto& joint = arm.AddComponent<Engine::HingeJoint>();
  // With automatic configuration off, the connected anchor is the one set by hand, which gives the
  // test a known value to find again.
  joint.SetAutoConfigureConnectedAnchor(false);
  joint.SetAnchor({0.0f, 0.5f, 0.0f});
  joint.SetConnectedAnchor({1.0f, 2.0f, 3.0f});
  arm.AddComponent<Objects::JointScaler>();
  arm.SetActive(true);
  joint.SetAnchor({0.0f, 1.0f, 0.0f});
  joint.SetConnectedAnchor({2.0f, 4.0f, 6.0f});
  RunFrames(1);
  EXPECT_EQ(joint.anchor().y, 0.5f);
  EXPECT_EQ(joint.connectedAnchor().z, 3.0f);
}

TEST_F(SceneUtilitiesTest, ParticleHelpersStepOnThePhysicsClockAndTintKeepingAlpha) {
  GameObject& sparks = world().CreateGameObject("Sparks");
  sparks.SetActive(false);
  auto& system = sparks.AddComponent<Engine::ParticleSystem>();
  // Long enough that the one second simulated below stays well inside a single run of the system.
  system.settings().duration = 10.0f;
  auto& fixed = sparks.AddComponent<Objects::FixedTimeParticleSystem>();
  fixed.ps = &system;
  sparks.SetActive(true);
  fixed.Play();
  EXPECT_TRUE(fixed.playing);
  RunFrames(60);
  // The fixed steps of a second (0.02 s each), and no frame steps on top of them.
  EXPECT_NEAR(system.time(), 1.0f, 0.021f);
  const float stoppedAt = system.time();
  fixed.Stop();
  RunFrames(30);
  EXPECT_FLOAT_EQ(system.time(), stoppedAt);
  fixed.Play();
  EXPECT_NEAR(system.time(), 0.0f, 1e-6f) << "Play restarts from time 0";

  GameObject& group = world().CreateGameObject("Group");
  auto& a = world().CreateGameObject("A", &group).AddComponent<Engine::ParticleSystem>();
  auto& b = world().CreateGameObject("B", &group).AddComponent<Engine::ParticleSystem>();
  a.settings().startColor = {0.2f, 0.2f, 0.2f, 0.5f};
  auto& tint = group.AddComponent<Objects::ParticleColorUpdater>();
  // The list holds a null between two systems: it has to be skipped, and the system after it still
  // tinted.
  tint.m_Particles = {&a, nullptr, &b};
  tint.SetColor({1.0f, 0.0f, 0.25f, 0.1f});
  // Red, green and blue come from the new colour and alpha from the system itself: 0.5 as set
  // above, and 1 for the untouched one. The 0.1 passed in is ignored.
  EXPECT_EQ(a.settings().startColor, (Engine::Color{1.0f, 0.0f, 0.25f, 0.5f}));
  EXPECT_EQ(b.settings().startColor, (Engine::Color{1.0f, 0.0f, 0.25f, 1.0f}));
}

// The two pictures are separate child objects, and the component shows a state by activating one
// and deactivating the other.
TEST_F(SceneUtilitiesTest, ImageToggleShowsThePictureOfItsState) {
  GameObject& toggle = world().CreateGameObject("Sound");
  auto& on = world().CreateGameObject("On", &toggle).AddComponent<Engine::Image>();
  auto& off = world().CreateGameObject("Off", &toggle).AddComponent<Engine::Image>();
  auto& images = toggle.AddComponent<Objects::ImageToggle>();
  images.OnImage = &on;
  images.OffImage = &off;
  for (bool state : {true, false}) {
    images.Set(state);
    EXPECT_EQ(on.gameObject().activeSelf(), state);
    EXPECT_EQ(off.gameObject().activeSelf(), !state);
  }
  // The loop ended with the state off, so a single toggle has to bring it back on.
  images.Toggle();
  EXPECT_TRUE(images.State());
  EXPECT_TRUE(on.gameObject().activeSelf());
  EXPECT_FALSE(off.gameObject().activeSelf());
}

}  // namespace
