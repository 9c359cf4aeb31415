// The running race through the real tournament managers: tracks and stones laid out per runner,
// the verdict on every gesture of the player, strides and the finish order's outcomes, the stones'
// height jitter, gestures that never repeat from stone to stone (also from race to race), the
// feet held kinematic in a race, and a whole race played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureVerdict.h"
#include "game/minigames/base/MiniGameBase.h"
#include "tests/game/minigames/RaceScene.h"

namespace RaceTests {
namespace {

using ZR::Game::Data::eMiniGameState;
using ZR::Game::MiniGames::MiniGameBase;
using State = CharacterBase::eState;

// Adds both ends of a gesture to the race fixture: Draw feeds one in through the button input's
// event, and verdicts collects the answers. Tests that change the settings do so before StartRace,
// because the tracks and stones are laid out from the settings while it runs.
class RunningTest : public RaceFixture {
 protected:
  // The scene walked into the race's first frames; the countdown has not ended, so opponents
  // only move when a test moves them.
  MiniGameRunning& StartRace() {
    BuildRace();
    MiniGameRunning* race = RunUntilRace();
    // ASSERT_NE returns without a value, so a helper that returns a reference can only use
    // EXPECT_NE. The frame loop test needs the assertion and therefore calls RunUntilRace itself.
    EXPECT_NE(race, nullptr);
    return *race;
  }

  // The verdict event is static and belongs to no particular race, so the probe can be attached
  // before any race exists and hears the very first gesture.
  void SetUp() override {
    RaceFixture::SetUp();
    verdictProbe = ZR::Game::Objects::GestureVerdict::Listeners.Subscribe(
        [this](bool correct) { verdicts.push_back(correct); });
  }

  // Every gesture verdict, as the trail hears it.
  std::vector<bool> verdicts;
  // Declared after verdicts, so it is destroyed first: the handler writes into that vector and
  // must not outlast it.
  Engine::Subscription verdictProbe;

  // The handlers run inside Raise, which is why tests read the verdicts and the stone index right
  // after a Draw, with no frame in between.
  void Draw(eType type) { ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(type); }
};

TEST_F(RunningTest, EveryRunnerGetsATrackOfTheDrawnLengthAndOnlyThePlayersStonesAskForGestures) {
  // Equal bounds leave the random draw a single result, so the test can rely on five stones per
  // track.
  Configure().Settings.MiniGames.Running.StepCount = {5, 5};
  int readyRaises = 0;
  // 99 is a value the handler cannot plausibly record. Had this started at 0, the check below
  // would pass even if the event were never raised.
  size_t charactersAtReady = 99;
  // Subscribed before StartRace because the event is raised while the race is being set up; a
  // later subscription would miss it.
  Engine::Subscription ready = MiniGameBase::IsReadyListeners.Subscribe([&](MiniGameBase& game) {
    readyRaises += 1;
    charactersAtReady = game.GetCharacters().size();
  });
  MiniGameRunning& race = StartRace();

  EXPECT_EQ(readyRaises, 1);
  EXPECT_EQ(charactersAtReady, 0u) << "the screens hear of the race before its runners exist";
  ASSERT_EQ(race.Roads().size(), 4u);
  ASSERT_EQ(race.GetCharacters().size(), 4u);
  const float spacing = templateData.Road.m_StepsDeltaPosition;
  // Track i belongs to tournament character i, with the player on track 0. Tracks lie 2.25 apart
  // towards negative x: 0, -2.25, -4.5, -6.75.
  for (size_t i = 0; i < race.Roads().size(); ++i) {
    const Road& road = *race.Roads()[i];
    SCOPED_TRACE("track " + std::to_string(i));
    EXPECT_EQ(road.Character(), race.GetCharacters()[i].Get());
    EXPECT_EQ(road.Character()->LobbyCharacterData(),
              games->GetMiniGameCharacter(static_cast<int>(i)));
    EXPECT_FLOAT_EQ(road.transform().position().x, -2.25f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(road.Character()->transform().position().x, -2.25f * static_cast<float>(i));
    const bool isPlayer = i == 0;
    EXPECT_EQ(road.Character()->TypeCharacter() == CharacterBase::eCharacterType::Player, isPlayer);
    ASSERT_EQ(road.StepCount(), 5);
    for (int s = 0; s < road.StepCount(); ++s) {
      const Step& step = *road.GetStep(s);
      // The first stone lies one spacing ahead of the start and not on it, hence s + 1: stone 0 is
      // at 1 spacing and the finish, stone 4, at 5.
      EXPECT_NEAR(step.transform().position().z, spacing * static_cast<float>(s + 1), 1e-4f);
      EXPECT_EQ(step.IsFinish(), s == 4);
      // The ordinary ground and the finish ground are two renderers on the same stone, and exactly
      // one of them is enabled.
      EXPECT_EQ(step.GetGroundData().Renderer->enabled(), s != 4);
      EXPECT_EQ(step.GetGroundData().RendererFinish->enabled(), s == 4);
      // Opponents' stones carry the sign objects too, but hidden. The active state in the
      // hierarchy is checked because a sign under an inactive parent does not show either.
      EXPECT_EQ(step.GetGestureData().Root->activeInHierarchy(), isPlayer);
      if (isPlayer) {
        ASSERT_NE(step.GestureType(), eType::None);
        // The drawn sign and the expected gesture have to agree, otherwise the player would be
        // shown one shape and judged by another. The texture's name ties the picture to the
        // gesture type.
        const auto texture = step.GetGestureData().Renderer->sharedMaterial()->mainTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->name, ZR::Game::Data::GestureType::Name(step.GestureType()));
      }
      const auto& dev = ZR::Game::Data::GameConfigDev::Instance()->MaterialData;
      EXPECT_EQ(step.GetGroundData().Renderer->sharedMaterial(),
                isPlayer ? dev.GroundPlayer : dev.GroundEnemy);
    }
    // An index outside the track gives null at both ends. Callers depend on this once the stone
    // index has moved past the finish.
    EXPECT_EQ(road.GetStep(-1), nullptr);
    EXPECT_EQ(road.GetStep(5), nullptr);
  }
  EXPECT_EQ(race.GetGestures(), std::vector<eType>{race.Roads()[0]->GetStep(0)->GestureType()});
}

TEST_F(RunningTest, OnlyTheCurrentStonesGestureOrTheWildcardStrides) {
  MiniGameRunning& race = StartRace();
  Road& road = *race.PlayerRoad();
  ASSERT_EQ(&road, race.Roads()[0].Get());
  const eType first = road.GetStep(0)->GestureType();
  // Picks a gesture sure to be wrong whatever the stone drew: a Circle stone is tested with LineH,
  // any other stone with Circle.
  const eType other = first == eType::Circle ? eType::LineH : eType::Circle;

  struct Case {
    const char* what;
    eType drawn;
    bool correct;
  };
  // The player's stones: index 0 then 1 then 2 (the finish).
  const std::vector<Case> cases = {
      {"nothing recognised", eType::None, false},
      {"another gesture", other, false},
      {"the stone's gesture", first, true},
      {"the wildcard", eType::Universal, true},
      {"the wildcard on the finish stone", eType::Universal, true},
      {"the wildcard after the last stone", eType::Universal, false},
  };
  // The cases share one race and depend on their order. The stone index goes 0, 0, then 1, 2, 3
  // with the three correct draws, and stays at 3 for the last case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    verdicts.clear();
    const int before = road.StepIndex();
    const int countBefore = road.Character()->GestureCount();
    Draw(c.drawn);
    // Comparing the whole vector also proves that a draw gives exactly one verdict, not a second
    // one from another stone or track.
    ASSERT_EQ(verdicts, std::vector<bool>{c.correct});
    EXPECT_EQ(road.StepIndex(), before + (c.correct ? 1 : 0));
    EXPECT_EQ(road.Character()->GestureCount(), countBefore + (c.correct ? 1 : 0));
  }
  EXPECT_TRUE(race.GetGestures().empty());
  // The last stone's own gesture is no longer asked for either.
  verdicts.clear();
  Draw(road.GetStep(2)->GestureType());
  EXPECT_EQ(verdicts, std::vector<bool>{false});
  EXPECT_EQ(road.StepIndex(), 3);
}

TEST_F(RunningTest, AStrideJumpsTheStepFootGlidesTheBodyAndAlternatesTheLegs) {
  MiniGameRunning& race = StartRace();
  // An opponent's track is used because no gesture is needed: CreateAction makes the stride
  // directly, and before the countdown ends nothing else moves this runner.
  Road& road = *race.Roads()[1];
  CharacterBase& runner = *road.Character();
  std::vector<int> announced;
  Engine::Subscription steps =
      Road::StepListeners.Subscribe([&](CharacterBase& who, Step&, int index, int count) {
        // Packs the stone index and the stone count into one number, so a single comparison checks
        // both: stone 0 of 3 gives 0 * 10 + 3 = 3.
        if (&who == &runner) announced.push_back(index * 10 + count);
      });
  // Read before the stride, since CreateAction switches the track to the other foot.
  const Road::eFootType foot = road.FootType();
  race.CreateAction(runner);
  // 40 frames are about 0.67 s, enough for the body's glide and the stone's growth to end before
  // positions are compared.
  RunFrames(40);
  const Step& stone = *road.GetStep(0);
  CharacterFoot* stepping = runner.GetFoot(foot);
  ASSERT_NE(stepping, nullptr);
  const Engine::Vector3 landing = stone.GetFootPosition(foot);
  EXPECT_NEAR((stepping->transform().position() - landing).magnitude(), 0.0f, 1e-3f);
  EXPECT_EQ(stepping->TargetPosition(), landing);
  EXPECT_NE(road.FootType(), foot) << "the other foot takes the next stride";
  const Engine::Animator& animator = *runner.Skin()->Animator();
  EXPECT_TRUE(animator.GetBool("Run"));
  EXPECT_EQ(animator.GetBool("LeftStep"), foot == Road::eFootType::Left);
  // The body rests halfway between the two feet's targets. With the stepping foot at z = 2 and the
  // other still at 0, it would stand at 1, so it trails the leading foot by half a stride.
  const float expectedZ =
      (stepping->TargetPosition().z + runner.GetFoot(road.FootType())->TargetPosition().z) / 2;
  const Engine::Vector3 body = animator.transform().position();
  EXPECT_NEAR(body.z, expectedZ, 1e-3f);
  // Sideways the body keeps to the middle of the track, although each foot lands to its own side.
  EXPECT_NEAR(body.x, road.transform().position().x, 1e-3f);
  EXPECT_NEAR(stone.GetGroundData().Root->transform().localScale().x, 1.0f, 1e-3f)
      << "a stepped-on stone has grown in";
  EXPECT_NEAR(road.GetStep(1)->GetGroundData().Root->transform().localScale().x, 0.0f, 1e-6f);
  EXPECT_TRUE(stone.GetGestureData().ActivateEffect->activeSelf());
  EXPECT_EQ(announced, std::vector<int>{0 * 10 + 3});
  EXPECT_EQ(runner.GestureCount(), 1);
}

TEST_F(RunningTest, TheFirstFinishersQualifyAndEveryLaterOneIsOut) {
  MiniGameRunning& race = StartRace();
  ASSERT_EQ(games->QualifiedCount(), 2);
  // Tracks finish in this order; the player (track 0) comes second.
  const std::vector<int> order = {2, 0, 3, 1};
  for (int track : order) {
    CharacterBase& runner = *race.Roads()[static_cast<size_t>(track)]->Character();
    // All three strides are made within one frame; a runner need not finish one before the next is
    // accepted. The last one reaches the finish stone and starts the finish routine.
    for (int s = 0; s < 3; ++s) race.CreateAction(runner);
    RunFrames(6);  // 0.1 s apart, well inside the finish's 0.6 s
  }
  // Outcomes arrive only after the finish delay, so the test waits for all four, for at most 120
  // frames (2 s).
  ASSERT_TRUE(RunUntil([&] { return games->FinishedCount() == 4; }, 120));

  for (size_t place = 0; place < order.size(); ++place) {
    const Road& road = *race.Roads()[static_cast<size_t>(order[place])];
    SCOPED_TRACE("place " + std::to_string(place + 1));
    // Two runners qualify, so tracks 2 and 0 win and tracks 3 and 1 are out. Runner state,
    // tournament record and particles must tell the same story.
    const bool qualified = place < 2;
    EXPECT_EQ(road.Character()->State(), qualified ? State::Victory : State::Defeat);
    EXPECT_EQ(road.Character()->LobbyCharacterData()->MiniGameState,
              qualified ? eMiniGameState::Win : eMiniGameState::Fail);
    EXPECT_EQ(road.GetStep(2)->VictoryParticlesPlayCount(), qualified ? 1 : 0);
  }
  EXPECT_EQ(cycle->GameCycleType(), eGameCycleType::MiniGameWin);

  // Moves after the finish stride nothing more but still count.
  CharacterBase& runner = *race.Roads()[0]->Character();
  race.CreateAction(runner);
  EXPECT_EQ(race.Roads()[0]->StepIndex(), 3);
  EXPECT_EQ(runner.GestureCount(), 4);
  // One second is longer than the finish delay of 0.6 s, so a second finish routine started by the
  // extra move would have raised the count by now.
  RunFrames(60);
  EXPECT_EQ(games->FinishedCount(), 4) << "the finish routine runs once per track";
}

TEST_F(RunningTest, WithOneStoneTheOnlyStoneIsTheFinishAndStillAsksForAGesture) {
  Configure().Settings.MiniGames.Running.StepCount = {1, 1};
  MiniGameRunning& race = StartRace();
  Road& road = *race.PlayerRoad();
  ASSERT_EQ(road.StepCount(), 1);
  const Step& only = *road.GetStep(0);
  EXPECT_TRUE(only.IsFinish());
  EXPECT_TRUE(only.GetGestureData().Root->activeInHierarchy());
  ASSERT_NE(only.GestureType(), eType::None);
  ASSERT_EQ(race.GetGestures(), std::vector<eType>{only.GestureType()});

  ZR::Game::Managers::GameManager::Instance().LevelStarted();
  // Half a second gives the sign time to grow from hidden to full size.
  RunFrames(30);
  EXPECT_NEAR(only.GetGestureData().ShowHideRoot->localScale().x, 1.0f, 1e-3f)
      << "the sign shows when the level starts";
  Draw(only.GestureType());
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  // Waits for the runner to leave the Run state instead of counting frames. As the first to
  // finish, the player must then be in Victory.
  ASSERT_TRUE(RunUntil([&] { return road.Character()->State() != State::Run; }, 120));
  EXPECT_EQ(road.Character()->State(), State::Victory);
}

TEST_F(RunningTest, TheTutorialPointsAtThePlayersCurrentStone) {
  MiniGameRunning& race = StartRace();
  Road& road = *race.PlayerRoad();
  const Step& first = *road.GetStep(0);
  EXPECT_EQ(race.GetHintPosition(), first.transform().position());
  race.ShowTutorialMask();
  EXPECT_TRUE(first.GetGestureData().TutorialMask->activeSelf());
  EXPECT_FALSE(road.GetStep(1)->GetGestureData().TutorialMask->activeSelf());
  race.HideTutorialMask(0.2f);
  // 6 frames are 0.1 s, half of the 0.2 s delay; the 12 that follow bring it to 0.3 s, past the
  // delay.
  RunFrames(6);
  EXPECT_TRUE(first.GetGestureData().TutorialMask->activeSelf()) << "hidden only after the delay";
  RunFrames(12);
  EXPECT_FALSE(first.GetGestureData().TutorialMask->activeSelf());

  // The hint follows the stone index at once. Three wildcards use up the three stones, after which
  // the position falls back to zero.
  Draw(eType::Universal);
  EXPECT_EQ(race.GetHintPosition(), road.GetStep(1)->transform().position());
  Draw(eType::Universal);
  Draw(eType::Universal);
  EXPECT_EQ(race.GetHintPosition(), Engine::Vector3::zero()) << "no stone left";
}

TEST_F(RunningTest, ADrawOfNoStonesStillGivesEveryTrackAFinishStone) {
  // The drawn count has a lower limit of one: without a finish stone a track could never be
  // completed.
  Configure().Settings.MiniGames.Running.StepCount = {0, 0};
  MiniGameRunning& race = StartRace();
  for (const auto& road : race.Roads()) {
    ASSERT_EQ(road->StepCount(), 1);
    EXPECT_TRUE(road->GetStep(0)->IsFinish());
  }
}

TEST_F(RunningTest, ARaceIsPlayedThroughTheFrameLoop) {
  BuildRace();
  MiniGameRunning* race = RunUntilRace();
  ASSERT_NE(race, nullptr);
  // Filled in the order the outcomes arrive, so the index is the finishing place. Exactly four
  // entries later also show that no runner changed state twice.
  std::vector<const CharacterBase*> finishers;
  Engine::Subscription outcomes = CharacterBase::StateUpdatedListeners.Subscribe(
      [&](CharacterBase& c, State) { finishers.push_back(&c); });

  // The countdown ends: the level starts and the opponents come alive.
  ZR::Game::Managers::GameManager::Instance().LevelStarted();
  ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  // The player draws what the current stone asks for, every 0.25 s.
  int frames = 0;
  const bool done = RunUntil(
      [&] {
        // The condition is evaluated once per frame, so it doubles as the player's hand: 15 frames
        // at 60 per second are 0.25 s.
        if (++frames % 15 == 0) {
          const std::vector<eType> asked = race->GetGestures();
          // After the last stone nothing is asked for. Drawing anyway would add a wrong verdict
          // and break the count of zero below.
          if (!asked.empty()) Draw(asked.front());
        }
        return games->FinishedCount() == 4;
      },
      1200);
  ASSERT_TRUE(done) << "finished " << games->FinishedCount();

  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), true), 3);
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), false), 0);
  ASSERT_EQ(finishers.size(), 4u);
  for (size_t i = 0; i < finishers.size(); ++i) {
    SCOPED_TRACE("finisher " + std::to_string(i + 1));
    const bool qualified = i < 2;
    EXPECT_EQ(finishers[i]->State(), qualified ? State::Victory : State::Defeat);
    EXPECT_EQ(finishers[i]->LobbyCharacterData()->MiniGameState,
              qualified ? eMiniGameState::Win : eMiniGameState::Fail);
  }
  for (const auto& road : race->Roads()) {
    EXPECT_EQ(road->StepIndex(), 3);
    // A lower bound, because moves made after the finish still raise the count while the stone
    // index stays at 3.
    EXPECT_GE(road->Character()->GestureCount(), 3);
  }
  // The player strode faster than the opponents' 0.3 s and won; the cycle followed.
  EXPECT_EQ(finishers.front(), race->Roads()[0]->Character());
  EXPECT_EQ(cycle->GameCycleType(), eGameCycleType::MiniGameWin);
}

// Takes the mini-game type as its parameter, so the same runner is observed in the race's own slot
// and in the slots of two other mini-games.
class FeetTest : public RaceFixture, public ::testing::WithParamInterface<eMiniGameType> {};

TEST_P(FeetTest, FeetTurnKinematicOnlyInARace) {
  // A list with one entry leaves the tournament no other mini-game to choose.
  Configure().Settings.MiniGames.MiniGames = {GetParam()};
  BuildRace();
  if (GetParam() != eMiniGameType::Running) {
    // The game never plays the race in another mini-game's slot: the other mini-game's round
    // gets runners with feet from the test itself.
    ASSERT_TRUE(RunUntilPhase(eGameCycleType::MiniGame, 3600));
    RunFrames(2);
    ZR::Game::Managers::LevelSpawner::SpawnUnderRoot(
        RunningContent::MiniGame(templateData, PlayerPrefab(), EnemyPrefab()));
  }
  MiniGameRunning* race = RunUntilRace();
  ASSERT_NE(race, nullptr);
  CharacterFoot* foot = race->Roads()[0]->Character()->GetFoot(Road::eFootType::Left);
  ASSERT_NE(foot, nullptr);
  ASSERT_NE(foot->Body(), nullptr);
  // The switch is delayed: right after the start the foot is still a dynamic body, whichever
  // mini-game is running. Checking both moments shows that the race changes it.
  EXPECT_FALSE(foot->Body()->isKinematic());
  EXPECT_EQ(foot->TargetPosition(), foot->transform().position());
  RunFrames(24);  // 0.4 s
  EXPECT_EQ(foot->Body()->isKinematic(), GetParam() == eMiniGameType::Running);
}

// Running is the case where the feet must change; the other two prove that they stay dynamic
// elsewhere.
INSTANTIATE_TEST_SUITE_P(MiniGames, FeetTest,
                         ::testing::Values(eMiniGameType::Running, eMiniGameType::PistolDuel,
                                           eMiniGameType::Climbing));

}  // namespace
}  // namespace RaceTests
