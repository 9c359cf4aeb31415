// The camera rig: its following step (the lag limits, the damping, the horizontal glue), what it
// follows, the pose every phase of the tournament gives it (jumped or flown to), the qualified
// lobby's two poses, a mini-game's own poses (its win, its fever) or its live shot, the
// narrow-screen field of view, and the check that the camera table holds every pose it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraFOVSize.h"
#include "game/characters/CharacterPlayer.h"
#include "game/content/MiniGameContents.h"
#include "game/managers/FeverManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/lobby/Lobby.h"
#include "tests/game/camera/CameraRigScene.h"

namespace CameraTests {
namespace {

using Engine::Vector3;
using ZR::Game::Cameras::FollowData;
using ZR::Game::Managers::GameCycleManager;

// Drives a rig in a test world by calling its step directly, raising the static phase and fever
// broadcasts or running frames, then compares its position, camera type, target or field of view
// with expected values. The table gives each camera type its own hand position, so a distance
// check is enough to tell which pose the rig is on. Tests that raise broadcasts run a frame first,
// because the rig subscribes on its first frame. The last test checks the camera table alone and
// builds no rig.
void ExpectNear(Vector3 i_Actual, Vector3 i_Expected, float i_Tolerance,
                const std::string& i_What) {
  EXPECT_LT(Vector3::Distance(i_Actual, i_Expected), i_Tolerance)
      << i_What << ": (" << i_Actual.x << ", " << i_Actual.y << ", " << i_Actual.z << ")";
}

class CameraRootTest : public CameraRigFixture {};

// The step is called directly with a chosen delta time and no frames run, so each row shows
// exactly one step from a known start. The target is the origin throughout, which makes the
// resulting position the remaining lag as well.
TEST_F(CameraRootTest, OneFollowingStepKeepsTheLagInsideItsLimitsAndDampsWithinThem) {
  struct Case {
    const char* what;
    Vector3 start;
    FollowData follow;
    float deltaTime;
    Vector3 expected;
  };
  FollowData soft;
  soft.MaxDeltaY = 2.0f;
  soft.DampingY = 6.0f;
  soft.MaxDeltaXZ = 2.0f;
  // With no horizontal damping, x and z move only when the limit cuts them back, which keeps the
  // effect of the limit apart from that of smoothing.
  soft.DampingXZ = 0.0f;
  FollowData glued = soft;
  glued.PlayerPosition = true;
  FollowData stiff = soft;
  // 60 x 1/60 gives a factor of 1, the point at which a single step covers the whole gap.
  stiff.DampingY = 60.0f;
  FollowData off = soft;
  off.IsWork = false;
  // The value 1.99999 is the limit of 2 less a hair. A step that cuts the lag back does not damp
  // it too: otherwise the first row would end near -1.8, a tenth of the gap closed by 6 x 1/60.
  // Inside the limit, a gap of 1 at 0.1 s loses 6 x 0.1 = 0.6 and ends at -0.4. The limit works on
  // x and z separately, so one can be cut while the other stays.
  const std::vector<Case> cases = {
      {"10 below the target: cut back to just inside the limit",
       {0, -10, 0},
       soft,
       1 / 60.0f,
       {0, -1.99999f, 0}},
      {"10 above the target", {0, 10, 0}, soft, 1 / 60.0f, {0, 1.99999f, 0}},
      {"inside the limit: DampingY x dt of the gap closes", {0, -1, 0}, soft, 0.1f, {0, -0.4f, 0}},
      {"DampingY x dt of 1 or more reaches the target", {0, -1, 0}, stiff, 1 / 60.0f, {0, 0, 0}},
      {"x beyond its limit, z inside it (no horizontal damping)",
       {5, 0, -0.5f},
       soft,
       0.1f,
       {1.99999f, 0, -0.5f}},
      {"glued horizontally, smoothed vertically", {5, -10, 3}, glued, 0.1f, {0, -1.99999f, 0}},
      {"not working: stays", {5, -10, 3}, off, 0.1f, {5, -10, 3}},
  };
  CameraRoot& rig = BuildRig();
  rig.SetTargetType(eTargetType::VectoZero);
  for (const Case& c : cases) {
    // One rig serves all the rows, so the follow data and the position are both set anew before
    // each step.
    rig.SetFollowData(c.follow);
    rig.transform().SetPosition(c.start);
    rig.UpdateFollor(c.deltaTime);
    ExpectNear(rig.transform().position(), c.expected, 1e-5f, c.what);
  }
  // Later steps close the cut-back gap by damping.
  rig.SetFollowData(soft);
  rig.transform().SetPosition({0, -10, 0});
  // The first step only cuts -10 back to -1.99999. The second starts inside the limit, closes 0.6
  // of that gap and leaves about -0.8.
  rig.UpdateFollor(0.1f);
  rig.UpdateFollor(0.1f);
  EXPECT_NEAR(rig.transform().position().y, -1.99999f * 0.4f, 1e-5f);
}

TEST_F(CameraRootTest, FollowsThePlayersBodyOrTheLobbysCameraPointAndTheOriginWhenEitherIsMissing) {
  FollowData stiff;
  // A damping of 100 takes the factor above 1 at 60 frames a second, so the rig reaches its target
  // within a frame, and the limits of 100 keep the cut-back out of these distances. Positions can
  // then be compared with the target itself.
  stiff.DampingY = stiff.DampingXZ = 100.0f;
  stiff.MaxDeltaY = stiff.MaxDeltaXZ = 100.0f;
  CameraRoot& rig = BuildRig({stiff, 0.56f});
  // Starting away from the origin makes the first check prove a move and not just a rig that never
  // left.
  rig.transform().SetPosition({4, 4, 4});
  rig.SetTargetType(eTargetType::Player);
  RunFrames(2);
  ExpectNear(rig.transform().position(), Vector3::zero(), 1e-4f, "no player: the origin");

  Engine::GameObject& lobbyObject = world().CreateGameObject("Lobby");
  Engine::GameObject& point = world().CreateGameObject("CameraPoint", &lobbyObject);
  point.transform().SetPosition({3, 9, 11});
  // The lobby is given a child's transform as its camera point. The point stands away from both
  // the origin and the runner, so the three possible targets cannot be confused.
  lobbyObject.AddComponent<ZR::Game::Objects::Lobby>().SetCameraPosition(&point.transform());
  Engine::GameObject& runner = world().CreateGameObject("Runner");
  runner.transform().SetPosition({-2, 1, 30});
  runner.AddComponent<ZR::Game::Characters::CharacterPlayer>();
  RunFrames(2);
  ExpectNear(rig.transform().position(), {-2, 1, 30}, 1e-4f, "the player's body");
  runner.transform().SetPosition({-2, 1, 35});
  RunFrames(2);
  ExpectNear(rig.transform().position(), {-2, 1, 35}, 1e-4f, "the player moved on");

  rig.SetTargetType(eTargetType::Lobby);
  RunFrames(2);
  ExpectNear(rig.transform().position(), {3, 9, 11}, 1e-4f, "the lobby's camera point");
  // The target type stays Lobby while the lobby and the player are destroyed, so the rig has to
  // notice that what it was following is gone and fall back to the origin.
  world().Destroy(&runner);
  world().Destroy(&lobbyObject);
  RunFrames(3);
  ExpectNear(rig.transform().position(), Vector3::zero(), 1e-4f, "the lobby gone: the origin");
}

TEST_F(CameraRootTest, EveryPhaseTakesItsPoseJumpingOrFlyingAndItsTarget) {
  CameraRoot& rig = BuildRig();
  MiniGameCameraPoses race;  // RunnerGame on the player, RunnerWin
  MiniGameCameraPoses duel;
  duel.Game = eCameraType::GamePistolDuel;
  duel.Target = eTargetType::VectoZero;
  duel.Win = eCameraType::GamePistolWin;
  MiniGameCameraPoses drawn = race;
  // The first function reads drawn by reference, so assigning to it before a phase changes the
  // poses the rig is given without setting the framing again. The second, the live shot, is left
  // empty here.
  rig.SetMiniGameFraming({[&] { return std::optional<MiniGameCameraPoses>(drawn); }, {}});
  RunFrames(1);  // the rig subscribes on its first frame

  // One broadcast and the state expected straight after it. A flight is checked at its start,
  // halfway and at its end, a jump at once and after settling.
  struct Step {
    eGameCycleType phase;
    const MiniGameCameraPoses* miniGame;
    std::optional<eCameraType> pose;  // none: the pose stays
    bool jumps;
    eTargetType target;
  };
  // The order matters: each flight starts from the pose the row before settled on. The defeat row
  // names no pose, so the rig must stay on the duel's pose and keep its target.
  const std::vector<Step> steps = {
      {eGameCycleType::LobbyWelcome, nullptr, eCameraType::LobbyWelcome, true, eTargetType::Lobby},
      {eGameCycleType::LobbySearch, nullptr, eCameraType::LobbySearch, false, eTargetType::Lobby},
      {eGameCycleType::SearchMiniGame, nullptr, eCameraType::SearchMiniGame, false,
       eTargetType::Lobby},
      {eGameCycleType::MiniGame, &race, eCameraType::RunnerGame, true, eTargetType::Player},
      {eGameCycleType::MiniGameWin, &race, eCameraType::RunnerWin, false, eTargetType::Player},
      {eGameCycleType::LobbyQualified, nullptr, eCameraType::LobbyQualifiedStart, true,
       eTargetType::Lobby},
      {eGameCycleType::SearchMiniGame, nullptr, eCameraType::SearchMiniGame, false,
       eTargetType::Lobby},
      {eGameCycleType::MiniGame, &duel, eCameraType::GamePistolDuel, true, eTargetType::VectoZero},
      {eGameCycleType::MiniGameDefeat, &duel, std::nullopt, true, eTargetType::VectoZero},
      {eGameCycleType::LobbyWelcome, nullptr, eCameraType::LobbyWelcome, true, eTargetType::Lobby},
      {eGameCycleType::LobbyWinner, nullptr, eCameraType::LobbyWinner, false, eTargetType::Lobby},
  };
  std::optional<eCameraType> last;
  for (const Step& step : steps) {
    const std::string what = std::string(Engine::EnumToName(step.phase).value_or("?"));
    if (step.miniGame != nullptr) drawn = *step.miniGame;
    // Taken before the broadcast, because a flight must leave the hand where it was at the moment
    // the phase changes.
    const Vector3 before = rig.HandPosition();
    GameCycleManager::UpdateListeners.Raise(step.phase);
    const std::optional<eCameraType> pose = step.pose ? step.pose : last;
    ASSERT_TRUE(pose.has_value());
    EXPECT_EQ(rig.CameraType(), pose) << what;
    EXPECT_EQ(rig.TargetType(), step.target) << what;
    if (step.jumps) {
      ExpectNear(rig.HandPosition(), HandOf(*pose), 1e-5f, what + ": jumped at once");
    } else {
      ExpectNear(rig.HandPosition(), before, 1e-5f, what + ": the flight starts where it was");
      StepSeconds(kFlightTime * 0.5f);
      // Hands of neighbouring camera types are 1 apart, so a linear flight at half time still has
      // at least 0.5 to go, well over the 0.1 asked for.
      EXPECT_GT(Vector3::Distance(rig.HandPosition(), HandOf(*pose)), 0.1f) << what << ": halfway";
    }
    // One second in 60 steps outlasts both the 0.2 s flight and the qualified lobby's 0.5 s delay,
    // so the rig is at rest before the next row.
    StepSeconds(1.0f / 60.0f, 60);
    // The qualified lobby flies on to its finishing pose.
    const eCameraType settled =
        step.phase == eGameCycleType::LobbyQualified ? eCameraType::LobbyQualifiedFinish : *pose;
    EXPECT_EQ(rig.CameraType(), settled) << what;
    ExpectNear(rig.HandPosition(), HandOf(settled), 1e-4f, what + ": there");
    // Directions are compared instead of angles, since different Euler triples can describe the
    // same orientation.
    const Vector3 looking = Engine::Quaternion::Euler(rig.Rotation()) * Vector3::forward();
    ExpectNear(looking, Engine::Quaternion::Euler({10, 180, 0}) * Vector3::forward(), 1e-4f,
               what + ": the rotator's direction");
    // The settled pose is carried over, not the one named in the row, because the qualified lobby
    // ends on another pose than it starts with.
    last = settled;
  }
  EXPECT_EQ(rig.GetFollowData().IsWork, true);
}

TEST_F(CameraRootTest, TheQualifiedLobbyFliesToItsFinishingPoseAsTheLobbysSequenceStarts) {
  CameraRoot& rig = BuildRig();
  RunFrames(1);
  // The lobby starts its sequence 0.5 s after the phase; the flight takes 0.2 s of it.
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  // The flight has to begin at 0.5 - 0.2 = 0.3 s, so the checks at 0.2, 0.4 and 0.6 s fall before,
  // during and after it.
  StepSeconds(0.1f, 2);
  ExpectNear(rig.HandPosition(), HandOf(eCameraType::LobbyQualifiedStart), 1e-5f,
             "still on the starting pose 0.2 s in");
  StepSeconds(0.1f, 2);
  EXPECT_EQ(rig.CameraType(), eCameraType::LobbyQualifiedFinish) << "flying 0.4 s in";
  StepSeconds(0.1f, 2);
  ExpectNear(rig.HandPosition(), HandOf(eCameraType::LobbyQualifiedFinish), 1e-4f,
             "there when the sequence starts");

  // A flight longer than the wait starts at once.
  Config().Camera.GetCameraAnimation(eCameraType::LobbyQualifiedFinish)->Time = 2.0f;
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  // 0.5 - 2.0 is negative, so no wait is left. Only the type is checked, as it names the pose
  // being flown to: 0.2 s into a 2 s flight the hand is still far from it.
  StepSeconds(0.1f, 2);
  EXPECT_EQ(rig.CameraType(), eCameraType::LobbyQualifiedFinish);
}

TEST_F(CameraRootTest, AMiniGamesWinCanFollowThePlayerAndItsFeverPoseComesAndGoesWithTheFever) {
  CameraRoot& rig = BuildRig();
  MiniGameCameraPoses balloons;
  balloons.Game = eCameraType::GameBalloonWars;
  balloons.Target = eTargetType::VectoZero;
  balloons.Win = eCameraType::GameBalloonWarsWin;
  // The game is framed around the origin but its win around the player, so the target has to
  // change with the phase and not only the pose.
  balloons.WinFollowsPlayer = true;
  balloons.HasFeverPose = true;
  balloons.Fever = eCameraType::RunnerFever;
  rig.SetMiniGameFraming({[&] { return std::optional<MiniGameCameraPoses>(balloons); }, {}});
  RunFrames(1);
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGame);
  ZR::Game::Managers::FeverManager::UpdateListeners.Raise(true);
  EXPECT_EQ(rig.CameraType(), eCameraType::RunnerFever);
  // Ten steps of 0.05 s make 0.5 s, more than the 0.2 s flight to the fever pose.
  StepSeconds(0.05f, 10);
  ExpectNear(rig.HandPosition(), HandOf(eCameraType::RunnerFever), 1e-4f, "the fever pose");
  ZR::Game::Managers::FeverManager::UpdateListeners.Raise(false);
  EXPECT_EQ(rig.CameraType(), eCameraType::GameBalloonWars);
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGameWin);
  EXPECT_EQ(rig.TargetType(), eTargetType::Player);
  EXPECT_EQ(rig.CameraType(), eCameraType::GameBalloonWarsWin);
  // Out of the mini-game the fever moves nothing.
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  ZR::Game::Managers::FeverManager::UpdateListeners.Raise(true);
  // No time has passed since the phase, so the starting pose is expected; a rig that still
  // listened to the fever would report RunnerFever.
  EXPECT_EQ(rig.CameraType(), eCameraType::LobbyQualifiedStart);
}

TEST_F(CameraRootTest, AMiniGameWithoutPosesIsFramedByItsLiveShot) {
  FollowData stiff;
  stiff.DampingY = stiff.DampingXZ = 100.0f;
  stiff.MaxDeltaY = stiff.MaxDeltaXZ = 100.0f;
  CameraRoot& rig = BuildRig({stiff, 0.56f});
  // Captured by reference below, so the test can begin with no shot and supply one later under the
  // same framing.
  std::optional<CameraRoot::LiveShot> shot;
  rig.SetMiniGameFraming(
      {[] { return std::optional<MiniGameCameraPoses>(); }, [&] { return shot; }});
  RunFrames(1);
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::MiniGame);
  EXPECT_TRUE(rig.IsFollowingShot());
  // This test reads the camera object's own transform, since a live shot is judged by where the
  // camera stands and looks, not by a pose from the table.
  const Vector3 still = cameraObject->transform().position();
  RunFrames(2);
  ExpectNear(cameraObject->transform().position(), still, 1e-5f, "nothing to frame yet: stays");
  shot = CameraRoot::LiveShot{{0, 8, -7}, {1, 0, 4}};
  RunFrames(2);
  ExpectNear(cameraObject->transform().position(), shot->Eye, 1e-3f, "the shot's eye");
  const Vector3 look = (shot->Aim - shot->Eye).normalized();
  // A dot product above 0.9999 allows less than one degree between the camera's forward and the
  // direction from eye to aim, here (1, -8, 11) before normalising.
  EXPECT_GT(Vector3::Dot(cameraObject->transform().forward(), look), 0.9999f) << "its aim";
  GameCycleManager::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  EXPECT_FALSE(rig.IsFollowingShot());
}

TEST_F(CameraRootTest, NarrowScreensWidenTheViewInProportionAndWideOnesKeepIt) {
  struct Case {
    int width, height;
    float expected;
  };
  // 900x1950 has an aspect of about 0.46, below the 0.56 reference, and widens 60 to 0.56 x 60 /
  // 0.4615 = 72.8. 900x1600 is 0.5625, just above it, and keeps 60. 1x4000 would come to 134400
  // degrees, so it shows the cap at 179.
  for (const Case& c : {Case{900, 1950, 0.56f * 60.0f / (900.0f / 1950.0f)}, Case{900, 1600, 60.0f},
                        Case{1920, 1080, 60.0f}, Case{1, 4000, 179.0f}}) {
    Engine::Screen::SetResolution(c.width, c.height);
    // The rig is built once, under the first resolution; the later rows change the screen beneath
    // a running rig, which must follow the change.
    if (camera == nullptr) BuildRig();
    RunFrames(1);
    EXPECT_NEAR(camera->fieldOfView(), c.expected, 1e-3f) << c.width << "x" << c.height;
  }
  EXPECT_NEAR(ZR::Game::Cameras::CameraFOVSize::FieldOfViewFor(900, 1950, 60.0f, 0.56f), 72.8f,
              0.05f);
  // The resolution is static state, so it is put back for the tests that run afterwards.
  Engine::Screen::ResetForTests();
}

TEST_F(CameraRootTest, ACameraTableWithoutAPoseTheRigTakesIsRefusedByFileAndPath) {
  // A minimal content that exists for its camera poses: through it the check must also cover poses
  // named by a mini-game, not only those the rig takes for the lobby.
  class Posed final : public ZR::Game::Content::MiniGameContent {
   public:
    Engine::Prefab MiniGame(const ZR::Game::Content::ContestantTemplates&) const override {
      return {};
    }
    std::optional<ZR::Game::Content::CameraShot> Framing(const Engine::GameObject&) const override {
      return std::nullopt;
    }
    ZR::Game::Content::RouletteIconLook RouletteIcon() const override { return {}; }
    const char* ShotsMoment() const override { return "posed"; }
    std::optional<MiniGameCameraPoses> CameraPoses() const override {
      MiniGameCameraPoses poses;
      poses.Game = eCameraType::GameClimbing;
      poses.Win = eCameraType::GameClimbingWin;
      return poses;
    }
  };
  const ZR::Game::Content::MiniGameContents contents(
      {{ZR::Game::Data::GameConstants::eMiniGameType::Climbing, std::make_shared<Posed>()}});
  ZR::Game::Data::CameraVariablesEditor table = Config().Camera;
  // The full table has to pass first; this ties each refusal below to the one record that was
  // changed.
  EXPECT_NO_THROW(ZR::Game::Content::CameraContent::CheckTable(table, contents, "c.json"));

  // Either the record is removed, or it stays with an empty pose list; the two faults are reported
  // with different texts.
  struct Case {
    eCameraType type;
    bool emptyInstead;
    const char* problem;
  };
  for (const Case& c : {Case{eCameraType::LobbyQualifiedFinish, false, "LobbyQualifiedFinish"},
                        Case{eCameraType::GameClimbingWin, false, "GameClimbingWin"},
                        Case{eCameraType::LobbyWelcome, true, "lists no pose"}}) {
    // Each case damages a fresh copy, so faults do not add up from one case to the next.
    ZR::Game::Data::CameraVariablesEditor broken = table;
    auto& records = broken.m_Cameras;
    for (auto it = records.begin(); it != records.end(); ++it) {
      if (it->CameraType != c.type) continue;
      if (c.emptyInstead) {
        it->TransformArray.m_TransformDatas.clear();
      } else {
        // Erasing invalidates the iterator, so the loop has to be left right after it, before the
        // increment.
        records.erase(it);
      }
      break;
    }
    try {
      ZR::Game::Content::CameraContent::CheckTable(broken, contents, "c.json");
      // Reached only when the check throws nothing, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << c.problem << ": accepted";
    } catch (const Engine::AssetError& e) {
      EXPECT_EQ(e.File(), "c.json");
      EXPECT_EQ(e.Where(), "/Camera/m_Cameras");
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace CameraTests
