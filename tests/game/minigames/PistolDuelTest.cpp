// The pistol duel through the real tournament managers: the duellists, lives and row of signs,
// the player's strokes and the power queue, the bullets' aim and arrival, void hits once a
// duellist has fallen, the end's order of finishers and outcomes, the tutorial hint, and a won
// and a lost duel played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureVerdict.h"
#include "game/tournament/LevelSpawner.h"
#include "tests/game/minigames/PistolDuelScene.h"

namespace PistolDuelTests {
namespace {

using State = CharacterBase::eState;
using ZR::Game::Data::eMiniGameState;

// Absolute margin for positions, distances and scales, which come out of accumulated float steps
// and so are not compared exactly.
constexpr float kTolerance = 1e-3f;

// Records what the duel announces while a test drives it: verdicts on strokes and characters whose
// state was updated, both in the order they came. Tests that need other settings change the
// configuration before StartDuel, because the duel is built from it there.
class PistolDuelTest : public DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    verdictProbe = ZR::Game::Objects::GestureVerdict::Listeners.Subscribe(
        [this](bool correct) { verdicts.push_back(correct); });
    // Stores the character and drops the state, so the vector gives the order of the outcomes;
    // tests read the state from the character itself.
    finishedProbe = CharacterBase::StateUpdatedListeners.Subscribe(
        [this](CharacterBase& c, State) { outcomes.push_back(&c); });
  }

  // The duel with both duellists hooked up; the countdown has not ended, so the opponent does
  // not shoot unless a test makes it.
  MiniGamePistolDuel& StartDuel() {
    // A null result is reported with EXPECT because ASSERT needs a function returning void, and
    // this one returns a reference.
    BuildDuel();
    MiniGamePistolDuel* duel = RunUntilDuel();
    EXPECT_NE(duel, nullptr);
    return *duel;
  }

  // Raises the input's own listeners, so the duel receives the stroke as if it had been drawn. The
  // verdict arrives within this call; tests read it without running a frame.
  void Draw(eType type) { ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(type); }

  // Every bullet currently flying.
  std::vector<PistolDuelBullet*> Bullets() {
    std::vector<PistolDuelBullet*> flying;
    const Engine::GameObject* level = ZR::Game::Managers::LevelSpawner::Root() != nullptr
                                          ? &ZR::Game::Managers::LevelSpawner::Root()->gameObject()
                                          : nullptr;
    if (level == nullptr) return flying;
    // Looks at the direct children of the level root, where the duel's bullets are spawned.
    // Arrived bullets may still be among them and are left out by IsFlying.
    for (size_t i = 0; i < level->childCount(); ++i) {
      auto* bullet = level->GetChild(i)->GetComponent<PistolDuelBullet>();
      if (bullet != nullptr && bullet->IsFlying()) flying.push_back(bullet);
    }
    return flying;
  }

  // A shot of that spot's duellist, as its clip event fires it, and the frames until it lands.
  void ShootAndLand(PistolDuelCharacterController& shooter) {
    // Waits until no bullet at all is flying, so another shot still in the air holds it up too.
    // The limit of 600 frames is ten simulated seconds. A failed wait leaves this helper but not
    // the calling test.
    shooter.characterAnimatorEvent("CreateBullet");
    ASSERT_TRUE(RunUntil([&] { return Bullets().empty(); }, 600));
  }

  // The fall asked for, or already playing.
  static bool Fallen(const PistolDuelCharacterController& spot) {
    const Engine::Animator& animator = *spot.Character()->Skin()->Animator();
    // A fall moves from a set trigger, to the state being blended into, to the current state. All
    // three are checked so that the answer does not depend on how many frames have run since the
    // hit.
    return animator.IsTriggerSet("LobbyFall") ||
           animator.GetCurrentAnimatorStateInfo(0).IsName("LobbyFall") ||
           animator.GetNextAnimatorStateInfo(0).IsName("LobbyFall");
  }

  std::vector<bool> verdicts;
  std::vector<const CharacterBase*> outcomes;
  // Declared after the vectors the callbacks write to: members are destroyed in reverse order, so
  // the subscriptions go first.
  Engine::Subscription verdictProbe;
  Engine::Subscription finishedProbe;
};

TEST_F(PistolDuelTest, TwoDuellistsWithTheDrawnLivesUnderACentredRowOfDistinctHiddenSigns) {
  MiniGamePistolDuel& duel = StartDuel();
  ASSERT_EQ(duel.GetCharacters().size(), 2u) << "one against one whatever the round's count";
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("spot " + std::to_string(i));
    const PistolDuelCharacterController& spot = *duel.Spot(i);
    ASSERT_EQ(spot.Character(), duel.GetCharacters()[i].Get());
    // Compares two truths, so it checks both ways: spot 0 must hold the player and spot 1 must
    // not.
    EXPECT_EQ(spot.Character()->TypeCharacter() == CharacterBase::eCharacterType::Player, i == 0);
    EXPECT_EQ(spot.Character()->LobbyCharacterData(),
              games->GetMiniGameCharacter(static_cast<int>(i)));
    EXPECT_LT(Engine::Vector3::Distance(spot.Character()->transform().position(),
                                        spot.transform().position()),
              kTolerance);
    EXPECT_EQ(spot.LiveCount(), 3);
    EXPECT_EQ(spot.LiveCountStart(), 3);
    // The gun sits in the skin's left mount.
    const Engine::Transform& gun = spot.GetPistol()->transform();
    EXPECT_EQ(gun.parent(), &spot.Character()->Skin()->PistolDuelLeft());
    EXPECT_LT(gun.localPosition().magnitude(), kTolerance);
    EXPECT_FLOAT_EQ(spot.GetHealthBar()->ProgressNode()->localScale().x, 1.0f);
  }

  ASSERT_EQ(duel.Gestures().size(), 3u);
  std::vector<eType> types = duel.GetGestures();
  ASSERT_EQ(types.size(), 3u);
  // std::unique only finds equal neighbours, so the types are sorted first; it returns the end
  // when nothing was dropped.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(std::unique(types.begin(), types.end()), types.end()) << "every sign differs";
  const float spacing = templateData.Signs.m_DeltaPosition;
  const Engine::Vector3 first = duel.Gestures()[0]->transform().position();
  const Engine::Vector3 middle = duel.Gestures()[1]->transform().position();
  const Engine::Vector3 last = duel.Gestures()[2]->transform().position();
  EXPECT_NEAR(Engine::Vector3::Distance(first, middle), spacing, kTolerance);
  EXPECT_NEAR(Engine::Vector3::Distance(middle, last), spacing, kTolerance);
  // Equal gaps alone would also fit a bent row. The middle sign lying halfway between the outer
  // two makes the row straight as well.
  EXPECT_LT(Engine::Vector3::Distance((first + last) * 0.5f, middle), kTolerance);
  for (const auto& sign : duel.Gestures()) {
    EXPECT_FLOAT_EQ(sign->GraphicRoot()->localScale().x, 0.0f) << "hidden until the level starts";
  }

  ZR::Game::Managers::GameManager::Instance().LevelStarted();
  // Half a second, enough for the signs to finish growing from scale 0 to 1.
  RunFrames(30);
  for (const auto& sign : duel.Gestures()) {
    EXPECT_NEAR(sign->GraphicRoot()->localScale().x, 1.0f, kTolerance);
  }
}

// Runs a table of strokes against one duel. The cases build on each other: signs used by one
// stroke stay used for the next, and the expected queue and action counts are running totals.
TEST_F(PistolDuelTest, AStrokeUsesEveryUnusedSignOfItsTypeAndQueuesOneShotOfThatPower) {
  MiniGamePistolDuel& duel = StartDuel();
  PistolDuelCharacterController& me = *duel.Spot(0);
  CharacterBase& shooter = *me.Character();
  // Two signs of one type, as a level whose gesture set ran out gives them.
  const eType twice = duel.Gestures()[0]->GestureType();
  const eType once = duel.Gestures()[2]->GestureType();
  // The drawn signs A, B, C become A, A, C, so a stroke of A uses two signs and should queue one
  // power of 2.
  duel.Gestures()[1]->SetGestureType(twice);

  struct Case {
    eType stroke;
    bool correct;
    size_t queued;  // powers queued after the stroke
    int gestures;   // the player's action count after it
  };
  // Has to be a type the level did not draw for its signs, otherwise the second case would be a
  // match.
  const eType unused = eType::V_Down;
  const std::vector<Case> cases = {
      {eType::None, false, 0, 0},  // matched nothing
      {unused, false, 0, 0},       // a type no sign carries
      {twice, true, 1, 1},         // both signs of the type, one shot
      {twice, false, 1, 1},        // only used signs left of it
      {once, true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stroke " + std::string(ZR::Game::Data::GestureType::Name(c.stroke)));
    // Cleared for each stroke, so a size of 1 below means this stroke gave exactly one verdict.
    verdicts.clear();
    Draw(c.stroke);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts[0], c.correct);
    EXPECT_EQ(me.QueuedBulletPowers(), c.queued);
    EXPECT_EQ(shooter.GestureCount(), c.gestures);
    Engine::Animator& animator = *shooter.Skin()->Animator();
    EXPECT_EQ(animator.IsTriggerSet("PistolDuelShoot"), c.correct) << "only a match shoots";
    // Without the reset, the trigger set by a matching stroke would still be set after the
    // following wrong one and fail its check.
    animator.ResetTrigger("PistolDuelShoot");
  }
  EXPECT_TRUE(duel.GetGestures().empty());

  // The next shots take the queued powers in order, then 1 each.
  EXPECT_EQ(me.GetCurrentBulletPowerAndRemove(), 2);
  EXPECT_EQ(me.GetCurrentBulletPowerAndRemove(), 1);
  EXPECT_EQ(me.GetCurrentBulletPowerAndRemove(), 1);
  EXPECT_EQ(me.QueuedBulletPowers(), 0u);
}

TEST_F(PistolDuelTest, QueuedPowersRideTheNextBulletsInOrderAndOpponentBulletsTakeOne) {
  // Four lives let the opponent take 2 and then 1 without falling (4 - 2 = 2, 2 - 1 = 1), so no
  // hit here becomes void.
  Configure().Settings.MiniGames.PistolDuel.LiveCount = {4, 4};
  MiniGamePistolDuel& duel = StartDuel();
  PistolDuelCharacterController& me = *duel.Spot(0);
  PistolDuelCharacterController& them = *duel.Spot(1);
  // Queued directly, without strokes, so the test covers just the path from the queue to the
  // damage.
  me.AddBulletPower(2);
  me.AddBulletPower(1);
  std::vector<int> damages;
  Engine::Subscription hits = MiniGamePistolDuel::HitListeners.Subscribe(
      [&](PistolDuelCharacterController&, int damage) { damages.push_back(damage); });

  ShootAndLand(me);
  EXPECT_EQ(them.LiveCount(), 2);
  RunFrames(10);  // the bar shortens over a tenth of a second
  // Two lives left out of four give a bar of 2 / 4 = 0.5.
  EXPECT_NEAR(them.GetHealthBar()->ProgressNode()->localScale().x, 0.5f, kTolerance);
  ShootAndLand(me);
  ShootAndLand(them);
  EXPECT_EQ(them.LiveCount(), 1);
  EXPECT_EQ(me.LiveCount(), 3);
  // The player's two bullets carry the queued 2 and 1 in that order; the last 1 is the opponent's,
  // for whom nothing was queued.
  EXPECT_EQ(damages, (std::vector<int>{2, 1, 1}));
  // Other clip events fire nothing.
  me.characterAnimatorEvent("Footstep");
  EXPECT_TRUE(Bullets().empty());
}

// Flies bullets spawned by hand, so that their start, speed and offset are known. The aim is the
// victim's spot moved by the offset along the line between the two spots, at the bullet's own
// starting height.
TEST_F(PistolDuelTest, ABulletFliesLevelToItsOffsetBeyondTheVictim) {
  MiniGamePistolDuel& duel = StartDuel();
  PistolDuelCharacterController& me = *duel.Spot(0);
  PistolDuelCharacterController& them = *duel.Spot(1);
  const Engine::Vector3 from = me.transform().position();
  const Engine::Vector3 to = them.transform().position();
  const Engine::Vector3 along = (to - from).normalized();
  // A positive offset ends behind the victim, zero at its spot and a negative one short of it, on
  // the shooter's side.
  for (const float offset : {1.5f, 0.0f, -2.0f}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    // The start is moved to x 0.4 and height 1.7. The height must carry over to the target, while
    // the sideways place must not, since the expected point is built from the spots alone.
    Engine::GameObject& object = *ZR::Game::Managers::LevelSpawner::SpawnUnderRoot(
        PistolDuelContent::Bullet(templateData), {0.4f, 1.7f, from.z}, me.transform().rotation());
    auto& bullet = *object.GetComponent<PistolDuelBullet>();
    // The offset is set before Init because the target is already read right after Init, before
    // any frame has run.
    bullet.SetFlight(18.0f, offset);
    int arrivals = 0;
    // This callback takes the place of the duel's own and merely counts, which is why both
    // duellists keep their three lives at the end.
    bullet.Init(
        &me, &them, [&](PistolDuelBullet&) { arrivals += 1; }, 1);
    Engine::Vector3 expected = to + along * offset;
    expected.y = 1.7f;
    EXPECT_LT(Engine::Vector3::Distance(bullet.Target(), expected), kTolerance);
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 300));
    EXPECT_LT(Engine::Vector3::Distance(object.transform().position(), expected), kTolerance);
    EXPECT_FALSE(object.activeSelf()) << "a bullet goes once it has arrived";
    ASSERT_NE(bullet.Impact(), nullptr);
    EXPECT_TRUE(bullet.Impact()->activeSelf());
    // The bullet's object is switched off on arrival and would hide its children with it, so the
    // impact must hang elsewhere to be seen.
    EXPECT_NE(bullet.Impact()->transform().parent(), &object.transform());
    EXPECT_NE(bullet.Muzzle()->transform().parent(), &object.transform())
        << "the muzzle flash stays where it was fired";
  }
  EXPECT_EQ(me.LiveCount(), 3) << "a bullet without the duel's callback takes no life";
  EXPECT_EQ(them.LiveCount(), 3);
}

TEST_F(PistolDuelTest, AfterTheFatalHitBulletsAreVoidButStillPushAndReplayTheFall) {
  // One life each makes the first hit fatal, and the row of signs comes down to one as well.
  Configure().Settings.MiniGames.PistolDuel.LiveCount = {1, 1};
  MiniGamePistolDuel& duel = StartDuel();
  PistolDuelCharacterController& me = *duel.Spot(0);
  PistolDuelCharacterController& them = *duel.Spot(1);
  ASSERT_EQ(duel.Gestures().size(), 1u);

  // Both fire; the player's bullet lands first and decides. The opponent's bullet, landing
  // after its shooter fell, is void.
  me.characterAnimatorEvent("CreateBullet");
  // A head start of three frames makes the player's bullet land first while the opponent's is
  // already in the air.
  RunFrames(3);
  them.characterAnimatorEvent("CreateBullet");
  ASSERT_TRUE(RunUntil([&] { return Bullets().empty(); }, 600));
  EXPECT_EQ(them.LiveCount(), 0);
  EXPECT_EQ(me.LiveCount(), 1) << "a fallen shooter's bullet takes no life";
  EXPECT_TRUE(duel.IsGameOver());
  EXPECT_TRUE(Fallen(them));
  EXPECT_FALSE(Fallen(me));
  EXPECT_FLOAT_EQ(me.GetHealthBar()->ProgressNode()->localScale().x, 1.0f);
  Engine::Rigidbody& chest = *me.Character()->Skin()->Colliders[0]->attachedRigidbody();
  RunFrames(2);  // the push takes effect at the next physics step
  EXPECT_GT(chest.velocity().magnitude(), 0.0f) << "a void hit still pushes";
  EXPECT_EQ(games->FinishedCount(), 2);

  // More bullets at the fallen body: the fall again, never a second end.
  Engine::Animator& body = *them.Character()->Skin()->Animator();
  // Cleared so that the trigger found after the late bullet can only have been set by that bullet.
  body.ResetTrigger("LobbyFall");
  auto& late =
      *ZR::Game::Managers::LevelSpawner::SpawnUnderRoot(PistolDuelContent::Bullet(templateData))
           ->GetComponent<PistolDuelBullet>();
  // No callback is given; the hit is handed to checkAndDamage directly, without any flight.
  late.Init(&me, &them, {}, 1);
  duel.checkAndDamage(late);
  EXPECT_TRUE(body.IsTriggerSet("LobbyFall")) << "the fall is asked for again";
  EXPECT_EQ(them.LiveCount(), 0);
  ShootAndLand(me);
  EXPECT_EQ(them.LiveCount(), 0);
  // One second more, so that the outcomes come in and a second end, if there were one, would show
  // in the counts.
  RunFrames(60);
  EXPECT_EQ(games->FinishedCount(), 2);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(me.Character()->State(), State::Victory);
  EXPECT_EQ(them.Character()->State(), State::Defeat);
}

// Separates the two halves of the end: the places are settled as soon as the fatal bullet lands,
// while the characters' outcomes wait for the configured delay, here one second.
TEST_F(PistolDuelTest, TheFinishersAreReportedBeforeThePauseAndTheOutcomesAfterIt) {
  Configure().Settings.MiniGames.PistolDuel.LiveCount = {1, 1};
  Configure().Settings.MiniGames.PistolDuel.DelayToCheckGameOver = 1.0f;
  MiniGamePistolDuel& duel = StartDuel();
  PistolDuelCharacterController& me = *duel.Spot(0);
  PistolDuelCharacterController& them = *duel.Spot(1);
  ShootAndLand(them);  // the opponent wins

  EXPECT_EQ(games->FinishedCount(), 2);
  EXPECT_EQ(them.Character()->LobbyCharacterData()->MiniGameState, eMiniGameState::Win)
      << "the survivor takes the place";
  EXPECT_EQ(me.Character()->LobbyCharacterData()->MiniGameState, eMiniGameState::Fail);
  EXPECT_TRUE(outcomes.empty());
  RunFrames(30);  // 0.5 s
  EXPECT_TRUE(outcomes.empty());
  // About 30 frames of the one-second pause remain; the limit of 60 leaves some slack.
  ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }, 60));
  EXPECT_EQ(outcomes[0], them.Character()) << "opponents first, the player's outcome last";
  EXPECT_EQ(outcomes[1], me.Character());
  EXPECT_EQ(them.Character()->State(), State::Victory);
  EXPECT_EQ(me.Character()->State(), State::Defeat);
  EXPECT_TRUE(Fallen(me));
}

TEST_F(PistolDuelTest, TheHintPointsAtTheFirstUnusedSignAndAtTheOriginOnceAllAreUsed) {
  MiniGamePistolDuel& duel = StartDuel();
  const Engine::Vector3 offset = templateData.Signs.m_HintTutorialOffset;
  duel.ShowTutorialMask();
  for (const auto& sign : duel.Gestures()) EXPECT_TRUE(sign->TutorialMask()->activeSelf());
  Draw(duel.Gestures()[0]->GestureType());
  // The first sign is used by now, so the hint moves on to the second, shifted by the template's
  // offset.
  EXPECT_LT(Engine::Vector3::Distance(duel.GetHintPosition(),
                                      duel.Gestures()[1]->transform().position() + offset),
            kTolerance);
  duel.HideTutorialMask(0.5f);
  // 6 frames are 0.1 s, well inside the 0.5 s delay; the 40 that follow bring it to 46 frames,
  // about 0.77 s, and past it.
  RunFrames(6);
  EXPECT_TRUE(duel.Gestures()[1]->TutorialMask()->activeSelf()) << "hidden only after the delay";
  RunFrames(40);
  for (const auto& sign : duel.Gestures()) EXPECT_FALSE(sign->TutorialMask()->activeSelf());
  Draw(duel.Gestures()[1]->GestureType());
  Draw(duel.Gestures()[2]->GestureType());
  // With no sign left to point at, the result is plain zero, without the hint offset added.
  EXPECT_EQ(duel.GetHintPosition(), Engine::Vector3::zero());
  verdicts.clear();
  Draw(duel.Gestures()[2]->GestureType());
  EXPECT_EQ(verdicts, std::vector<bool>{false}) << "a stroke after every sign is used is wrong";
}

class PlayedDuelTest : public PistolDuelTest,
                       public ::testing::WithParamInterface<bool /* the player draws */> {};

TEST_P(PlayedDuelTest, ADuelIsPlayedThroughTheFrameLoop) {
  const bool draws = GetParam();
  // The opponent fires every 0.6 s; the player draws an asked sign every 0.25 s, or nothing.
  Configure().Characters.CharacterEnemy.DelayToStep.m_Basic = {0.6f, 0.6f};
  MiniGamePistolDuel& duel = StartDuel();
  // The level start brings the signs up and the end of the countdown lets the opponent shoot.
  // StartDuel does neither, so a full duel has to raise both.
  ZR::Game::Managers::GameManager::Instance().LevelStarted();
  ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  int shots = 0;
  Engine::Subscription fired = MiniGamePistolDuel::ShotListeners.Subscribe(
      [&](PistolDuelCharacterController&) { shots += 1; });
  int hits = 0;
  Engine::Subscription landed = MiniGamePistolDuel::HitListeners.Subscribe(
      [&](PistolDuelCharacterController&, int) { hits += 1; });
  const auto content = PistolDuelContent::Load(Engine::Assets(AssetsDir()));
  std::vector<std::string> lines;
  // The returned subscriptions are kept until the end of the test, so that the lines keep coming
  // while the duel runs.
  const std::vector<Engine::Subscription> commentary =
      content->Commentate([&](const std::string& line) { lines.push_back(line); });
  int frames = 0;
  const bool done = RunUntil(
      [&] {
        // 15 frames are 0.25 s. A losing run stops at the first operand, so it neither counts
        // frames nor draws.
        if (draws && ++frames % 15 == 0) {
          // Asks again for each stroke, since signs already used drop out of the list; drawing
          // from it keeps the strokes free of wrong verdicts.
          const std::vector<eType> asked = duel.GetGestures();
          if (!asked.empty()) Draw(asked.front());
        }
        return outcomes.size() == 2;
      },
      1800);
  ASSERT_TRUE(done);
  const PistolDuelCharacterController& me = *duel.Spot(0);
  const PistolDuelCharacterController& them = *duel.Spot(1);
  EXPECT_EQ(me.IsLive(), draws);
  EXPECT_EQ(them.IsLive(), !draws);
  EXPECT_EQ(me.Character()->State(), draws ? State::Victory : State::Defeat);
  EXPECT_EQ(them.Character()->State(), draws ? State::Defeat : State::Victory);
  // Each duellist starts with three lives, and without doubled signs a bullet takes one, so the
  // loser cannot fall before the third shot.
  EXPECT_GE(shots, 3);
  // Holds for the losing run too, where no stroke is drawn and the list stays empty.
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), false), 0);
  EXPECT_EQ(cycle->GameCycleType(),
            draws ? eGameCycleType::MiniGameWin : eGameCycleType::MiniGameDefeat);

  // The commentary tells every shot and hit and ends the duel with its winner.
  const auto told = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(told(" fires."), shots);
  EXPECT_EQ(told(" is hit"), hits);
  EXPECT_GE(hits, 1);
  // Shots after the decision are still told; the winner is told once.
  const auto winner = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("wins the duel!") != std::string::npos;
  });
  // Must come before the winner's line is read below, as the iterator may be the end.
  ASSERT_NE(winner, lines.end());
  EXPECT_EQ(told("wins the duel!"), 1);
  // The line names the player with "You (" exactly when the player has won, so one check serves
  // both runs.
  EXPECT_EQ(winner->find("You (") != std::string::npos, draws) << *winner;
  EXPECT_NE(told("0 lives left."), 0) << "the fatal hit is told";

  // The camera looks on from the fixed shot, and closer at the player once it has won.
  const auto shot = content->Framing(duel.gameObject());
  ASSERT_TRUE(shot.has_value());
  // The template's framing is relative to the duel, so its position is taken to world space before
  // it is compared with the shot.
  const auto& framing = draws ? templateData.GamePistolWin : templateData.GamePistolDuel;
  EXPECT_LT(
      Engine::Vector3::Distance(shot->Position, duel.transform().TransformPoint(framing.Position)),
      kTolerance);
}

// Bool() supplies false and true, giving one lost and one won duel.
INSTANTIATE_TEST_SUITE_P(WonAndLost, PlayedDuelTest, ::testing::Bool());

}  // namespace
}  // namespace PistolDuelTests
