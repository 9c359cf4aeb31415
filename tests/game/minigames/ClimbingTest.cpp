// The climb through the real tournament managers: the lanes, hooks and signs it builds and the
// wall, floor and finish sized to them; the player's strokes; where the body hangs; the order of
// finishers and outcomes, the drop of those left on the wall; the first jump's delays checked
// against the countdown when the values load; the light; and a won and a lost climb played frame
// by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/characters/Ragdoll.h"
#include "game/gestures/GestureVerdict.h"
#include "game/minigames/climbing/LightController.h"
#include "game/tournament/LevelSpawner.h"
#include "tests/game/minigames/ClimbScene.h"

namespace ClimbTests {
namespace {

using State = CharacterBase::eState;

// Absolute slack for positions, scales and seconds held as floats; indices, states and gesture
// types are compared exactly.
constexpr float kTolerance = 1e-3f;

// Adds a record of stroke verdicts to the shared climb scene. Tests change the configuration first
// and then call StartClimb, which builds the round from it.
class ClimbingTest : public ClimbFixture {
 protected:
  void SetUp() override {
    ClimbFixture::SetUp();
    // Subscribed before any climb is built, so the record starts with the test's first stroke and
    // keeps the order of the strokes.
    verdictProbe = ZR::Game::Objects::GestureVerdict::Listeners.Subscribe(
        [this](bool correct) { verdicts.push_back(correct); });
  }

  // Returns once every road's index is at least 1, which means each climber already holds hooks 0
  // and 1. The countdown has not ended yet: a test that wants signs shown or opponents climbing by
  // themselves calls EndCountdown.
  MiniGameClimbing& StartClimb() {
    BuildClimb();
    MiniGameClimbing* climb = RunUntilHanging();
    EXPECT_NE(climb, nullptr);
    return *climb;
  }

  // Where the climber's body is (the skin's animated node).
  static Engine::Vector3 BodyOf(const ClimbRoad& road) {
    // The animated node is what moves between the hooks; the road's own transform only marks the
    // lane.
    return road.Character()->Skin()->Animator()->transform().position();
  }

  // One entry per stroke drawn: true if it climbed, false if it was refused.
  std::vector<bool> verdicts;
  // Declared after verdicts, so it is destroyed before the vector its callback appends to.
  Engine::Subscription verdictProbe;
};

// The fixture fixes both ranges, four players and five hooks, so the counts and the height table
// below hold whatever is drawn at random.
TEST_F(ClimbingTest, LanesOfAlternatingHooksUnderASizedWallFloorAndFinish) {
  MiniGameClimbing& climb = StartClimb();
  const auto& level = templateData.Level;
  const auto& spawn = templateData.Road.SpawnData;
  ASSERT_EQ(climb.Roads().size(), 4u);
  const float f = spawn.FirstHookPosition;
  const float dy = spawn.HookDeltaY;
  // The start pair is level, hook 2 is one step up, and hooks 3 and 4 share the height two steps
  // up. Five hooks therefore rise by only two steps.
  const float heights[] = {f, f, f + dy, f + 2 * dy, f + 2 * dy};
  for (size_t i = 0; i < climb.Roads().size(); ++i) {
    const ClimbRoad& road = *climb.Roads()[i];
    const Engine::Vector3 at = road.transform().position();
    // Lanes run towards negative x from the player's at 0: the fourth road stands at -3 *
    // DeltaCharacter.
    EXPECT_NEAR(at.x, -level.DeltaCharacter * static_cast<float>(i), kTolerance);
    EXPECT_NEAR(at.z, level.WallZ, kTolerance);
    EXPECT_EQ(road.Character(), climb.GetCharacters()[i].Get());
    EXPECT_EQ(road.IsPlayer(), i == 0);
    ASSERT_EQ(road.HookCount(), 5);
    for (int h = 0; h < 5; ++h) {
      const ClimbHook& hook = *road.GetHook(h);
      EXPECT_NEAR(hook.transform().position().y - at.y, heights[h], kTolerance) << i << " " << h;
      // The side of hook 0 is left open; only the alternation is fixed. Hooks 2 and 4 must be on
      // the side of hook 0, hooks 1 and 3 on the other.
      EXPECT_EQ(hook.IsLeft(), road.GetHook(0)->IsLeft() == (h % 2 == 0)) << "sides alternate";
      const float side = hook.IsLeft() ? -1.0f : 1.0f;
      EXPECT_NEAR(hook.transform().position().x, at.x + side * spawn.HookDeltaX, kTolerance);
      EXPECT_EQ(hook.gameObject().name().find("Last") != std::string::npos, h >= 3)
          << "the two top hooks use the top template";
      const GestureSign* sign = hook.GetGestureSign();
      ASSERT_NE(sign, nullptr);
      // Only the player's road carries gestures, and neighbouring hooks never ask for the same
      // one. This covers hooks 0 and 1 too, although they are held from the start.
      if (i == 0) {
        EXPECT_NE(sign->GestureType(), eType::None);
        if (h > 0) {
          EXPECT_NE(sign->GestureType(), road.GetHook(h - 1)->GetGestureSign()->GestureType());
        }
      } else {
        EXPECT_EQ(sign->GestureType(), eType::None) << "opponents' signs are never set";
        EXPECT_FALSE(sign->gameObject().activeSelf());
      }
    }
    EXPECT_NEAR(road.Height(), road.GetHook(4)->transform().position().y + spawn.OffsetOnLastHook,
                kTolerance);
  }

  // Four lanes leave three gaps, plus one margin at each end. With gaps of 2 and a margin of 1 the
  // width is 3 * 2 + 2 * 1 = 8, reaching from x = 1 beside the player's lane to x = -7 beyond the
  // last one at -6.
  const float width = level.DeltaCharacter * 3.0f + 2.0f * level.GroundOffset;
  const auto& data = climb.LevelData();
  EXPECT_NEAR(data.Ground->localScale().x, width, kTolerance);
  EXPECT_NEAR(data.Ground->localPosition().x, level.GroundOffset, kTolerance);
  // Every lane was just checked against the same height table, so the player's road can stand for
  // all of them.
  const float top = climb.Roads()[0]->Height();
  EXPECT_NEAR(data.Wall->localScale().y, top, kTolerance);
  EXPECT_NEAR(data.Wall->localScale().x, width, kTolerance) << "the wall spans every lane";
  EXPECT_NEAR(data.Wall->localPosition().x, level.GroundOffset, kTolerance);
  const auto& finish = *climb.GetClimbFinish();
  EXPECT_NEAR(finish.transform().localPosition().x, level.GroundOffset, kTolerance);
  EXPECT_NEAR(finish.transform().localPosition().y, top, kTolerance);
  EXPECT_NEAR(finish.Main()->localScale().x, width, kTolerance);
  // The finish's root sits at the edge beside the player's lane, so its main part is shifted back
  // by half the width to centre it over the lanes.
  EXPECT_NEAR(finish.Main()->localPosition().x, -width * 0.5f, kTolerance);
  // The texture repeats once per FinishRenderU of width instead of stretching: a width of 8 with a
  // value of 2 would give 4 repeats.
  EXPECT_NEAR(finish.FinishRenderer()->material()->mainTextureScale().x,
              width / templateData.FinishRenderU, kTolerance);
}

TEST_F(ClimbingTest, TheNextHooksSignAsksAndOnlyItsGestureOrTheUniversalOneClimbs) {
  MiniGameClimbing& climb = StartClimb();
  ClimbRoad& road = *climb.PlayerRoad();
  // Hook 2 is the first one to reach for, as hooks 0 and 1 are already held. Its sign stays hidden
  // until the countdown ends.
  EXPECT_FALSE(road.GetHook(2)->GetGestureSign()->gameObject().activeSelf());
  EndCountdown();
  const GestureSign& first = *road.GetHook(2)->GetGestureSign();
  EXPECT_TRUE(first.gameObject().activeSelf()) << "the countdown's end shows hook 2's sign";
  // The sign grows to full size over some frames, so its scale is read only after they have
  // passed.
  RunFrames(30);
  EXPECT_NEAR(first.GraphicRoot()->localScale().x, 1.0f, kTolerance);

  // Read before any stroke, because an accepted stroke moves the question on to the following
  // hook.
  const eType asked = road.GestureNextType();
  EXPECT_EQ(climb.GetGestures(), std::vector<eType>{asked});
  // Differs from the asked gesture in every case: LineV when LineH is asked, otherwise LineH.
  const eType wrong = asked == eType::LineH ? eType::LineV : eType::LineH;
  Draw(wrong);
  Draw(eType::None);
  // The index is that of the highest hook held. Both refused strokes, None included, leave it at 1
  // yet still report a false verdict each.
  EXPECT_EQ(road.Index(), 1);
  Draw(asked);
  EXPECT_EQ(road.Index(), 2);
  EXPECT_TRUE(first.IsWasActivate());
  EXPECT_TRUE(road.GetHook(3)->GetGestureSign()->gameObject().activeSelf()) << "the next sign";
  Draw(eType::Universal);
  EXPECT_EQ(road.Index(), 3);
  EXPECT_EQ(verdicts, (std::vector<bool>{false, false, true, true}));
  // At index 3 the climber holds hooks 2 and 3, so hook 1 is free; its graphic needs a few frames
  // to go.
  RunFrames(20);
  EXPECT_FALSE(road.GetHook(1)->MainRender()->activeSelf()) << "the hook let go of is gone";

  Draw(road.GestureNextType());  // the third stroke reaches the top hook
  EXPECT_EQ(road.Index(), 4);
  EXPECT_TRUE(road.IsFinishing());
  // No hook is left to ask for a gesture, so the universal one is offered in its place.
  EXPECT_EQ(climb.GetGestures(), std::vector<eType>{eType::Universal});
  // Together these two strokes move the index by just one, from 4 to 5, which is one past the last
  // of the five hooks. It then stays there.
  Draw(eType::Universal);
  Draw(eType::LineH);
  EXPECT_EQ(road.Index(), 5) << "past the top nothing more happens";
  Draw(eType::Universal);
  EXPECT_EQ(road.Index(), 5);
  EXPECT_EQ(climb.GetGestures(), std::vector<eType>{eType::Universal});
}

TEST_F(ClimbingTest, TheBodyHangsBetweenItsHooksAndLeansTowardsTheHigherOne) {
  MiniGameClimbing& climb = StartClimb();
  // An opponent's lane is used, since CreateAction can move it a hook at a time without any
  // gesture. With the countdown still running, it does not climb by itself.
  ClimbRoad& road = *climb.Roads()[1];
  const auto& move = templateData.Road.MoveAnimatorData;
  RunFrames(30);
  // Hooks 0 and 1 are level: exactly between them, below by the first offset.
  Engine::Vector3 p = road.GetHook(1)->CentrePosition();
  // Throughout this test p is the newer hook, the one of the higher index, and q the one before
  // it.
  Engine::Vector3 q = road.GetHook(0)->CentrePosition();
  EXPECT_NEAR(BodyOf(road).x, (p.x + q.x) * 0.5f, kTolerance);
  EXPECT_NEAR(BodyOf(road).y, (p.y + q.y) * 0.5f + move.OffsetByHookFirst, kTolerance);

  // Takes the climber from index 1 to 2, so it now hangs from hooks 1 and 2, which differ in
  // height by one step.
  climb.CreateAction(*road.Character());
  RunFrames(30);
  p = road.GetHook(2)->CentrePosition();
  q = road.GetHook(1)->CentrePosition();
  // The offset takes the sign of the direction to the upper hook. With p at x = 1, q at x = -1 and
  // an OffsetX of 0.2, the body hangs at x = 0.2 rather than 0.
  const float lean = p.x > q.x ? move.OffsetX : -move.OffsetX;
  EXPECT_NEAR(BodyOf(road).x, (p.x + q.x) * 0.5f + lean, kTolerance);
  EXPECT_NEAR(BodyOf(road).y, (p.y + q.y) * 0.5f + move.OffsetByHookOther, kTolerance);
  // The fists hold the grips of the two hooks the body hangs from.
  const auto* skin = road.Character()->Skin();
  const ClimbHook& upper = *road.GetHook(2);
  // Each hook is held by the fist of its own side, and the side varies, so the fist has to be
  // chosen from the hook.
  const auto* fist = upper.IsLeft() ? skin->LeftFist() : skin->RightFist();
  EXPECT_LT(Engine::Vector3::Distance(fist->transform().position(), upper.ClimbPosition()),
            kTolerance);
  EXPECT_EQ(road.Character()->GestureCount(), 0) << "climbing counts no actions";
}

TEST_F(ClimbingTest, TheFirstFinishersQualifyALateOneLosesAtTheTopAndTheRestDropOff) {
  MiniGameClimbing& climb = StartClimb();
  std::vector<const CharacterBase*> fallen;
  // Subscribed before the first step so that no fall can be missed; the list is later compared as
  // a whole, which also rules out a second fall.
  Engine::Subscription falls =
      ClimbRoad::FallListeners.Subscribe([&](CharacterBase& c) { fallen.push_back(&c); });
  const auto& roads = climb.Roads();
  // Three opponents reach the top together; two places qualify.
  for (int step = 0; step < 3; ++step) {
    // Three steps take each opponent from index 1 to the top hook, 4. The inner loop fixes the
    // order of arrival within the last step: roads 1, 2, then 3, so road 3 is the one too late.
    for (size_t i = 1; i < 4; ++i) climb.CreateAction(*roads[i]->Character());
  }
  // Road 3 arrives last, so once it has left Run the outcomes of the two before it can be read as
  // well.
  ASSERT_TRUE(RunUntil([&] { return roads[3]->Character()->State() != State::Run; }, 600));
  EXPECT_EQ(roads[1]->Character()->State(), State::Victory);
  EXPECT_EQ(roads[2]->Character()->State(), State::Victory);
  EXPECT_EQ(roads[3]->Character()->State(), State::Defeat) << "it reached the top, too late";
  // Defeat alone does not mean a fall: only a climber still on the wall drops.
  EXPECT_FALSE(roads[3]->IsFallen());

  // The player could no longer qualify: it dropped off and its hook broke.
  const ClimbRoad& mine = *roads[0];
  EXPECT_TRUE(mine.IsFallen());
  EXPECT_EQ(mine.Character()->State(), State::Defeat);
  EXPECT_EQ(fallen, std::vector<const CharacterBase*>{mine.Character()});
  // The player never moved, so hook 1 is the highest it held.
  EXPECT_TRUE(mine.GetHook(1)->Exploding()->IsExploded());
  const auto* ragdoll = mine.Character()->Skin()->GetComponent<ZR::Game::Characters::Ragdoll>();
  ASSERT_NE(ragdoll, nullptr);
  ASSERT_FALSE(ragdoll->Bodies().empty());
  // The ragdoll's parts are moved out of the skin to the level's root.
  EXPECT_EQ(ragdoll->RagdollTransforms()[0]->parent(), ZR::Game::Managers::LevelSpawner::Root());
  EXPECT_TRUE(RunUntilPhase(eGameCycleType::MiniGameDefeat, 60));
  // Strokes and timers change nothing on a fallen climber.
  Draw(eType::Universal);
  climb.CreateAction(*mine.Character());
  // Still the index it fell from: neither a stroke nor a direct action climbs any more.
  EXPECT_EQ(mine.Index(), 1);
  // The fallen body shrinks away in its time.
  ASSERT_TRUE(RunUntil([&] { return !ragdoll->gameObject().activeSelf(); },
                       static_cast<int>(60 * (templateData.Road.FallData.TimeToRemove + 1.0f))));
}

TEST_F(ClimbingTest, TooFewHooksStillMakeAClimbThatCanBeFinished) {
  // Must be set before StartClimb, which builds the hooks from it.
  Configure().Settings.MiniGames.Climbing.StepCount = {1, 1};
  MiniGameClimbing& climb = StartClimb();
  EXPECT_EQ(climb.Roads()[0]->HookCount(), MiniGameClimbing::k_MinHookCount);
  // With the start pair already held, a single stroke reaches the top of the shortest climb.
  Draw(eType::Universal);
  EXPECT_TRUE(climb.Roads()[0]->IsFinishing());
}

TEST_F(ClimbingTest, TheFirstJumpMustEndBeforeTheCountdownWhenTheValuesLoad) {
  ZR::Game::Data::TimerGoData timer;
  timer.animationData.time = 0.4f;
  timer.animationData.DelayAfter = 0.25f;
  timer.stepDatas.resize(4);
  // Four steps, each with its animation and the delay after it: 4 * (0.4 + 0.25) = 2.6 s.
  EXPECT_NEAR(ClimbingContent::CountdownSeconds(timer), 2.6f, kTolerance);
  struct Case {
    float jump, puppet;
    // The middle cases close in on the limit: delays adding up to 2.5 s pass and 2.55 s are
    // refused, though both are below the bare 2.6 s of the countdown. In the last case the jump's
    // delay alone is too long.
    bool fine;
  } cases[] = {{0.4f, 0.5f, true}, {1.5f, 1.0f, true}, {1.5f, 1.05f, false}, {3.0f, 0.0f, false}};
  for (const Case& c : cases) {
    ClimbRoad::FirstJumpData jump;
    jump.DelayToJump = c.jump;
    jump.DelayToStartPuppet = c.puppet;
    EXPECT_EQ(ClimbingContent::FirstJumpProblem(jump, timer).empty(), c.fine)
        << c.jump << " " << c.puppet;
  }

  // Through the loader: the file and the JSON path of the first jump are named.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gg-climb-" + std::to_string(::getpid()));
  // The directory's name holds the process id, so test processes running at once do not write over
  // each other's files.
  std::filesystem::create_directories(dir / "minigames");
  std::filesystem::create_directories(dir / "config");
  std::filesystem::copy_file(std::filesystem::path(AssetsDir()) / "config/GameConfig.json",
                             dir / "config/GameConfig.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::ifstream in(std::filesystem::path(AssetsDir()) / "minigames/climbing.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = "\"DelayToJump\": 0.4";
  // Stops here if the shipped value or its formatting has changed; replace would otherwise throw
  // on a position of npos.
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), "\"DelayToJump\": 2.5");
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the loader reads it.
  std::ofstream(dir / "minigames/climbing.json") << text;
  try {
    ClimbingContent::LoadTemplateData(Engine::Assets(dir));
    // Reached only when the load did not throw.
    ADD_FAILURE() << "a first jump longer than the countdown was accepted";
  } catch (const Engine::AssetError& e) {
    EXPECT_EQ(e.File(), "minigames/climbing.json");
    // The path names the section rather than the edited key, as the delays are judged together.
    EXPECT_EQ(e.Where(), "/Road/FirstJumpData");
    EXPECT_NE(e.Problem().find("countdown"), std::string::npos) << e.Problem();
  }
  // The checks on the error are EXPECTs, so a mismatch there still gets to this clean-up.
  std::filesystem::remove_all(dir);
}

TEST_F(ClimbingTest, TheLightTurnsForAClimbAndBackInTheLobby) {
  // No climb is built: the light depends on the phase and the chosen mini-game, and both are set
  // by hand here.
  BuildScene();
  Engine::GameObject& sun = world().CreateGameObject("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = sun.AddComponent<ZR::Game::Objects::LightController>();
  light.SetMiniGameClimbing({20.0f, 10.0f, 0.0f});
  // Read back instead of repeating the literal, so the comparison does not depend on how the
  // transform expresses -30 degrees.
  const Engine::Vector3 lobbyAngles = sun.transform().eulerAngles();
  using Cycle = ZR::Game::Managers::GameCycleManager;
  Cycle::UpdateListeners.Raise(eGameCycleType::LobbySearch);
  EXPECT_EQ(light.DirDefault(), lobbyAngles);
  // The mini-game is chosen before each phase is raised, because the light looks at it when the
  // phase arrives. A race must leave the lobby's direction as it is.
  games->SetMiniGame(eMiniGameType::Running);
  Cycle::UpdateListeners.Raise(eGameCycleType::MiniGame);
  EXPECT_LT(Engine::Vector3::Distance(sun.transform().eulerAngles(), lobbyAngles), kTolerance);
  games->SetMiniGame(eMiniGameType::Climbing);
  Cycle::UpdateListeners.Raise(eGameCycleType::MiniGame);
  EXPECT_LT(Engine::Vector3::Distance(sun.transform().eulerAngles(), {20.0f, 10.0f, 0.0f}),
            kTolerance);
  Cycle::UpdateListeners.Raise(eGameCycleType::MiniGameWin);
  EXPECT_LT(Engine::Vector3::Distance(sun.transform().eulerAngles(), {20.0f, 10.0f, 0.0f}),
            kTolerance)
      << "other phases leave it";
  Cycle::UpdateListeners.Raise(eGameCycleType::LobbyQualified);
  EXPECT_LT(Engine::Vector3::Distance(sun.transform().eulerAngles(), lobbyAngles), kTolerance);
}

// True lets the player draw and win; false leaves it hanging from its first hooks until the
// opponents have taken both places.
class PlayedClimbTest : public ClimbingTest,
                        public ::testing::WithParamInterface<bool /* the player draws */> {};

TEST_P(PlayedClimbTest, AClimbIsPlayedThroughTheFrameLoop) {
  const bool draws = GetParam();
  // The opponents climb a hook every 0.6 s; the player draws what the demo player would every
  // 0.25 s, or nothing.
  auto& pace = Configure().Characters.CharacterEnemy.DelayToStep;
  // Equal ends of the range leave no randomness. An opponent needs three steps to the top hook,
  // about 1.8 s, while the drawing player needs three strokes, about 0.75 s.
  pace.m_Basic = {0.6f, 0.6f};
  // Without the shipped step and level factors, so a retuned table leaves this pace alone.
  pace.m_ExtraDelayKofSteps.clear();
  pace.m_ExtraDelayKofLevels.clear();
  MiniGameClimbing& climb = StartClimb();
  EndCountdown();
  std::vector<std::string> lines;
  const auto content = std::make_shared<const ClimbingContent>(templateData);
  // The returned subscriptions are held to the end of the test. They are taken before the next
  // frame runs, so the climbing itself is heard from its start.
  const std::vector<Engine::Subscription> commentary =
      content->Commentate([&](const std::string& line) { lines.push_back(line); });
  std::vector<std::string> moments;
  const std::vector<Engine::Subscription> shots =
      content->ShotsMoments([&](const std::string& moment, double) { moments.push_back(moment); });
  // Counted straight from the signal, as an independent figure to hold the moments and the
  // commentary lines against.
  long fallen = 0;
  Engine::Subscription falls =
      ClimbRoad::FallListeners.Subscribe([&](CharacterBase&) { fallen += 1; });
  int frames = 0;
  const CharacterBase& me = *climb.PlayerRoad()->Character();
  const bool done = RunUntil(
      [&] {
        if (draws && ++frames % 15 == 0) {
          const eType asked = content->DemoGesture(climb.gameObject());
          // Drawing None would add a false verdict and break the check below that no stroke was
          // refused.
          if (asked != eType::None) Draw(asked);
        }
        return me.State() != State::Run;
      },
      1800);
  ASSERT_TRUE(done);
  EXPECT_EQ(me.State(), draws ? State::Victory : State::Defeat);
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), false), 0);
  EXPECT_EQ(climb.PlayerRoad()->IsFallen(), !draws);
  ASSERT_TRUE(
      RunUntilPhase(draws ? eGameCycleType::MiniGameWin : eGameCycleType::MiniGameDefeat, 60));

  const auto told = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  // Its moments in `shots`: every winner over the top (the second qualifier may still be on its
  // way when the player's win is shown), every fall.
  const auto tops = [&] { return std::count(moments.begin(), moments.end(), "climb-top"); };
  // The result is not needed here: if the second winner never arrives, the count below fails, and
  // that exact count also catches a third.
  RunUntil([&] { return tops() >= 2; }, 600);
  EXPECT_EQ(tops(), 2);
  EXPECT_EQ(std::count(moments.begin(), moments.end(), "climb-fall"), fallen);
  // Every fall is told, the player's only when it fell.
  EXPECT_EQ(told("drops off the wall"), static_cast<long>(fallen));
  // Lines about the player start their naming with this text, so it must be absent from the
  // commentary of a won climb.
  EXPECT_EQ(told("You ("), draws ? 0 : 1);
  if (draws) {
    const auto& confetti = *climb.PlayerRoad()->GetFinishClimbData().VictoryConfetti;
    EXPECT_TRUE(confetti.gameObject().activeSelf());
    EXPECT_TRUE(confetti.isPlaying());
  }
  // The camera follows the player's body, closer once it has won.
  const auto shot = content->Framing(climb.gameObject());
  ASSERT_TRUE(shot.has_value());
  const auto& framing = draws ? templateData.GameClimbingWin : templateData.GameClimbing;
  // Read with no frame run since the shot was taken, so both refer to the same pose.
  const Engine::Vector3 body = BodyOf(*climb.PlayerRoad());
  EXPECT_LT(Engine::Vector3::Distance(shot->Position, body + framing.Position), kTolerance);
  EXPECT_EQ(shot->FieldOfView, framing.FieldOfView);
}

// Bool() supplies false and true, so the lost and the won climb each run as a test of their own.
INSTANTIATE_TEST_SUITE_P(WonAndLost, PlayedClimbTest, ::testing::Bool());

}  // namespace
}  // namespace ClimbTests
