// The balloon war through the real tournament managers: the row of contestants and the player's
// place, the intro before the ready event, the prize timer and its slots, balloons that are not
// live yet, the player's strokes, attacks that shoot every balloon of a type once, a bullet that
// arrives at a balloon already popped, scoring and finishing in order, and a won and a lost round
// played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureVerdict.h"
#include "game/tournament/LevelSpawner.h"
#include "tests/game/minigames/BalloonWarsScene.h"

namespace BalloonWarsTests {
namespace {

using State = CharacterBase::eState;
using ZR::Game::Data::eMiniGameState;

// Absolute slack for positions, distances and scales; the yaw and facing checks below use their
// own limits.
constexpr float kTolerance = 1e-3f;

// Listens to the events a round raises and keeps them in vectors, so a test can check both what
// was raised and how many times. The vectors collect from SetUp on, so a test that wants the
// verdict of one stroke clears them first.
class BalloonWarsTest : public BalloonWarsFixture {
 protected:
  // The base scene is set up first and the probes subscribe after it, but still before StartWars
  // builds the round, so events raised while the scene comes up are recorded too.
  void SetUp() override {
    BalloonWarsFixture::SetUp();
    verdictProbe = ZR::Game::Objects::GestureVerdict::Listeners.Subscribe(
        [this](bool correct) { verdicts.push_back(correct); });
    outcomeProbe = CharacterBase::StateUpdatedListeners.Subscribe(
        [this](CharacterBase& c, State) { outcomes.push_back(&c); });
    // Stores the frame number of each ready event; the size of the vector tells whether the event
    // came and that it was not repeated.
    readyProbe = ZR::Game::MiniGames::MiniGameBase::IsReadyListeners.Subscribe(
        [this](ZR::Game::MiniGames::MiniGameBase&) {
          readyFrames.push_back(Engine::Time::frameCount());
        });
  }

  // Returns as soon as every contestant is hooked up to its skin. The intro may still be showing,
  // so a test that needs the ready event waits for it itself. Tests that change the settings do so
  // before this call, and those that need prizes call StartLevel after it.
  MiniGameBalloonWars& StartWars() {
    BuildBalloonWars();
    MiniGameBalloonWars* wars = RunUntilBalloonWars();
    EXPECT_NE(wars, nullptr);
    return *wars;
  }

  // The level runs: the prize timer is armed (the opponents stay asleep).
  static void StartLevel() { ZR::Game::Managers::GameManager::Instance().LevelStarted(); }

  // Raises the gesture event that the buttons use, so the stroke takes the player's normal path
  // through the listeners. Tests read the verdict and the player's state right after the call,
  // without running a frame.
  void Draw(eType type) { ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(type); }

  // Frames until that many balloons are live.
  bool RunUntilLive(MiniGameBalloonWars& wars, size_t count, int maxFrames = 1800) {
    // Compares with at least rather than equal, because the balloons of a prize can go live on the
    // same frame and jump past the count. At 60 frames a second the default limit is 30 seconds.
    return RunUntil([&] { return wars.GetGestures().size() >= count; }, maxFrames);
  }

  // The bullets still in flight among the direct children of the level root. A bullet that has
  // landed can remain in the scene as an object, so IsFlying decides and not mere existence.
  // Without a level root the list is empty.
  std::vector<BalloonWarBullet*> Bullets() {
    std::vector<BalloonWarBullet*> flying;
    const Engine::Transform* root = ZR::Game::Managers::LevelSpawner::Root();
    if (root == nullptr) return flying;
    const Engine::GameObject& level = root->gameObject();
    for (size_t i = 0; i < level.childCount(); ++i) {
      auto* bullet = level.GetChild(i)->GetComponent<BalloonWarBullet>();
      if (bullet != nullptr && bullet->IsFlying()) flying.push_back(bullet);
    }
    return flying;
  }

  // Every live balloon, prize by prize.
  static std::vector<Balloon*> LiveBalloons(const MiniGameBalloonWars& wars) {
    // The order is part of the contract: prizes in their list order, then balloons in the order of
    // their prize. Tests rely on the front entry being the one a shooter picks first. Balloons
    // that are still falling in or already popped are left out, as are those of switched-off
    // prizes.
    std::vector<Balloon*> live;
    for (const auto& prize : wars.Prizes()) {
      if (!prize || !prize->gameObject().activeSelf()) continue;
      for (const auto& balloon : prize->Balloons()) {
        if (balloon && balloon->State() == Balloon::eState::Idle) live.push_back(balloon.Get());
      }
    }
    return live;
  }

  // Looks the player up by character type instead of by row index, so it does not depend on the
  // placement rule that the first test checks. A reference has to be returned in any case, so
  // after recording the failure it falls back to the first role.
  BalloonCharacter& PlayerRole(const MiniGameBalloonWars& wars) {
    for (const auto& role : wars.BalloonCharacters()) {
      if (role->Character()->TypeCharacter() == CharacterBase::eCharacterType::Player) return *role;
    }
    ADD_FAILURE() << "no player";
    return *wars.BalloonCharacters().front();
  }

  BalloonCharacter& OpponentRole(const MiniGameBalloonWars& wars, int nth = 0) {
    for (const auto& role : wars.BalloonCharacters()) {
      // The type test comes first, so nth is counted down only at opponents. In the row opponent,
      // opponent, player, opponent with nth = 1, the first compares 1 with 0 and leaves 0, and the
      // second matches, which returns row index 1.
      if (role->Character()->TypeCharacter() == CharacterBase::eCharacterType::Enemy &&
          nth-- == 0) {
        return *role;
      }
    }
    ADD_FAILURE() << "no such opponent";
    return *wars.BalloonCharacters().front();
  }

  // A trigger is consumed once its transition begins, so looking at the pending flag alone would
  // miss it a frame later. The state being played and the one being blended to are checked as
  // well, which relies on those states carrying the trigger's name.
  static bool Triggered(const BalloonCharacter& role, const char* trigger) {
    const Engine::Animator& animator = *role.Character()->Skin()->Animator();
    return animator.IsTriggerSet(trigger) ||
           animator.GetCurrentAnimatorStateInfo(0).IsName(trigger) ||
           animator.GetNextAnimatorStateInfo(0).IsName(trigger);
  }

  std::vector<bool> verdicts;
  std::vector<const CharacterBase*> outcomes;
  std::vector<uint64_t> readyFrames;
  // The subscriptions are declared after the vectors and so are destroyed before them; their
  // callbacks write into those vectors through the fixture.
  Engine::Subscription verdictProbe;
  Engine::Subscription outcomeProbe;
  Engine::Subscription readyProbe;
};

TEST_F(BalloonWarsTest, TheRowIsCentredWithThePlayerJustRightOfTheMiddleAndTheRecordsInRowOrder) {
  MiniGameBalloonWars& wars = StartWars();
  ASSERT_EQ(wars.GetCharacters().size(), 4u);
  ASSERT_EQ(wars.BalloonCharacters().size(), 4u);
  const float gap = warsData.Row.m_SpawnOffset;
  // Record 0 belongs to the player and the opponents take 1, 2 and 3 from left to right. With the
  // player at row index 2, the indices 0, 1, 2, 3 must hold the records 1, 2, 0, 3.
  int nextOpponent = 1;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("index " + std::to_string(i));
    const CharacterBase& character = *wars.GetCharacters()[static_cast<size_t>(i)];
    const Engine::Vector3 at = character.transform().position();
    // With four contestants the places are -1.5, -0.5, 0.5 and 1.5 gaps from the centre, so index
    // 2 is the first one right of the middle.
    EXPECT_NEAR(at.x, gap * (static_cast<float>(i) - 1.5f), kTolerance) << "centred on the row";
    EXPECT_NEAR(at.z, warsData.Row.Position.z, kTolerance);
    const bool isPlayer = i == 2;
    EXPECT_EQ(character.TypeCharacter() == CharacterBase::eCharacterType::Player, isPlayer);
    // The counter advances only when the conditional takes the opponent's branch, so the player's
    // place in the row uses up no opponent record.
    EXPECT_EQ(character.LobbyCharacterData(),
              games->GetMiniGameCharacter(isPlayer ? 0 : nextOpponent++));
    const BalloonCharacter& role = *wars.BalloonCharacters()[static_cast<size_t>(i)];
    EXPECT_EQ(role.Character(), &character);
    EXPECT_LT(Engine::Vector3::Distance(role.transform().position(), at), kTolerance);
    EXPECT_EQ(role.TextScore()->text(), "0");
    // The gun sits in the skin's right mount (these skins have none: the skin's own node).
    EXPECT_EQ(role.GetPistol()->transform().parent(), &character.Skin()->PistolDuelRight());
  }
  // The player's place for other row lengths: the smallest positive x.
  const std::vector<std::pair<int, int>> places = {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 3}};
  // An odd row has a contestant at x = 0, which is not positive: for five the offsets run from -2
  // to 2 and index 3 is the first above zero. For six they run from -2.5 to 2.5, and index 3
  // stands at 0.5. A single contestant has no place to the right and keeps index 0.
  for (const auto& [count, index] : places) {
    EXPECT_EQ(wars.PlayerIndex(count), index) << count << " contestants";
  }
}

TEST_F(BalloonWarsTest, TheReadyEventWaitsForTheIntroToShrinkAway) {
  MiniGameBalloonWars& wars = StartWars();
  EXPECT_TRUE(readyFrames.empty()) << "no ready event on the first frame";
  Engine::Text* intro = nullptr;
  for (Engine::Text* text : world().FindObjectsOfType<Engine::Text>(true)) {
    if (text->gameObject().name() == "Intro") intro = text;
  }
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->text(), "SCORE 30 TO WIN!") << "the target fills the authored format";
  // Taken after the scene has already run some frames, so the wait measured from here comes out
  // slightly shorter than the whole intro; the bound below allows 0.15 seconds for that.
  const float shown = Engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return !readyFrames.empty(); }, 600));
  EXPECT_TRUE(wars.IsReady());
  EXPECT_EQ(readyFrames.size(), 1u);
  // The mini-game stood a few frames before `shown`.
  EXPECT_GE(Engine::Time::time() - shown,
            warsData.Intro.DelayToHide + warsData.Intro.TimeToHide - 0.15f);
  EXPECT_FALSE(intro->gameObject().activeSelf());
  EXPECT_NEAR(intro->transform().localScale().x, 0.0f, kTolerance);
  // A further second of frames shows that the event is raised once and not again on each frame
  // after the intro has gone.
  RunFrames(60);
  EXPECT_EQ(readyFrames.size(), 1u);
}

TEST_F(BalloonWarsTest, PrizesComeOnlyAfterTheLevelStartsOneIntervalApartIntoFreeSlots) {
  // With all the weight on the third chance every prize carries three balloons, which fixes the
  // counts and the score of 25 checked below.
  Configure().Settings.MiniGames.BalloonWar.PrizeBalloonChance = {0, 0, 1};
  MiniGameBalloonWars& wars = StartWars();
  // More than six seconds pass without LevelStarted, which shows that the prize timer does not run
  // by itself.
  RunFrames(400);
  EXPECT_TRUE(wars.Prizes().empty()) << "no prize before the countdown ends";
  verdicts.clear();
  Draw(eType::LineH);
  EXPECT_EQ(verdicts, std::vector<bool>{false}) << "a stroke before the level finds no balloon";

  StartLevel();
  const float interval = warsData.Spawn.DelayToSpawn;
  // Stops about six frames short of the interval; the 12 frames that follow cross it, so the first
  // prize is pinned to a narrow window around the configured delay.
  RunFrames(static_cast<int>((interval - 0.1f) * 60.0f));
  EXPECT_TRUE(wars.Prizes().empty());
  RunFrames(12);
  ASSERT_EQ(wars.Prizes().size(), 1u);

  // Just created: it holds its slot but has no live balloon to offer yet.
  const BalloonPrize& first = *wars.Prizes()[0];
  RunFrames(2);
  EXPECT_TRUE(first.HaveBalloons());
  ASSERT_EQ(first.Balloons().size(), 3u);
  for (const auto& balloon : first.Balloons()) EXPECT_EQ(balloon->State(), Balloon::eState::Fall);
  EXPECT_TRUE(wars.GetGestures().empty());
  // With no live balloon there is nothing to point at, and the hint position is the zero vector.
  EXPECT_EQ(wars.GetHintPosition(), Engine::Vector3::zero());

  ASSERT_TRUE(RunUntil([&] { return wars.Prizes().size() == 3; }, 600));
  std::set<int> slots;
  const float offset = warsData.Spawn.m_Offset;
  for (const auto& prize : wars.Prizes()) {
    SCOPED_TRACE("slot " + std::to_string(prize->PositionIndex));
    slots.insert(prize->PositionIndex);
    const float s = static_cast<float>(prize->PositionIndex);
    // Slots 0, 1 and 2 stand at minus one offset, the centre and plus one offset.
    EXPECT_NEAR(prize->transform().position().x, offset * s - offset, kTolerance);
    EXPECT_NEAR(prize->transform().position().z, 0.0f, kTolerance);
    const float yaw = prize->transform().eulerAngles().y;
    // The expected yaw is 9, 0 and -9 degrees for the three slots. An angle may be reported a full
    // turn away, such as 351 for -9, so the difference is reduced by whole turns: 351 + 9 = 360
    // leaves 0.
    EXPECT_NEAR(std::remainder(yaw - (9.0f - 9.0f * s), 360.0f), 0.0f, 0.01f);
  }
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));

  // Every slot taken: the next interval passes without a prize, and the timer starts again.
  RunFrames(static_cast<int>((interval + 0.2f) * 60.0f));
  EXPECT_EQ(wars.Prizes().size(), 3u);
  // A countdown above zero and no longer than one interval shows that the timer was wound up
  // again, not left expired until a slot becomes free.
  EXPECT_GT(wars.SpawnData().DelayToSpawnNow, 0.0f);
  EXPECT_LE(wars.SpawnData().DelayToSpawnNow, interval);

  // One prize's balloons all ask for different gestures (the level has four).
  ASSERT_TRUE(RunUntilLive(wars, 9));
  // A set drops duplicates, so a size of three proves that the three balloons of a prize ask for
  // three different gestures.
  for (const auto& prize : wars.Prizes()) {
    const std::vector<eType> types = prize->Gestures();
    EXPECT_EQ(std::set<eType>(types.begin(), types.end()).size(), 3u);
    EXPECT_EQ(prize->Score(), 25);
    EXPECT_EQ(prize->Text()->text(), "25");
  }
  // The hint and the tutorial's mask are on the first live balloon of the first prize.
  Balloon& hinted = *wars.Prizes()[0]->FirstActiveBalloon();
  EXPECT_LT(Engine::Vector3::Distance(wars.GetHintPosition(), hinted.transform().position()),
            kTolerance);
  wars.ShowTutorialMask();
  EXPECT_TRUE(hinted.TutorialMask()->activeSelf());
  wars.HideTutorialMask(0.0f);
  RunFrames(1);
  EXPECT_FALSE(hinted.TutorialMask()->activeSelf());
}

TEST_F(BalloonWarsTest, AStrokeIsRightOnlyForALiveBalloonAndIsRememberedEitherWay) {
  MiniGameBalloonWars& wars = StartWars();
  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 1));
  const eType live = wars.GetGestures().front();
  const std::vector<eType> offered = wars.GetGestures();
  // Finds a gesture that no live balloon asks for. A prize has at most three balloons and the
  // level four gestures, so while one prize is live at least one type is left over; the assertion
  // after the loop stops the test if none is.
  eType absent = eType::None;
  for (eType type : {eType::LineH, eType::LineV, eType::Circle, eType::Square}) {
    if (std::find(offered.begin(), offered.end(), type) == offered.end()) absent = type;
  }
  ASSERT_NE(absent, eType::None);
  BalloonCharacter& me = PlayerRole(wars);
  struct Case {
    eType stroke;
    bool correct;
  };
  // The right stroke has to come last: it puts the player into the Attack state, while the two
  // wrong ones are expected to leave the player out of it. Even a stroke of type None is
  // remembered as the last gesture.
  for (const Case& c : std::vector<Case>{{eType::None, false}, {absent, false}, {live, true}}) {
    SCOPED_TRACE(ZR::Game::Data::GestureType::Name(c.stroke));
    verdicts.clear();
    Draw(c.stroke);
    EXPECT_EQ(verdicts, std::vector<bool>{c.correct});
    EXPECT_EQ(wars.LastPlayerGesture(), c.stroke);
    EXPECT_EQ(me.State() == BalloonCharacter::eState::Attack, c.correct);
  }
  EXPECT_EQ(me.Character()->GestureCount(), 0) << "balloon attacks are not counted as steps";
  EXPECT_TRUE(Triggered(me, "BalloonWarsFire"));
}

TEST_F(BalloonWarsTest, OneStrokeShootsEveryLiveBalloonOfItsTypeInTurnEachOnce) {
  Configure().Settings.MiniGames.BalloonWar.PrizeBalloonChance = {0, 0, 1};
  MiniGameBalloonWars& wars = StartWars();
  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 6));
  // Three live balloons of one type, on two prizes.
  std::vector<Balloon*> live = LiveBalloons(wars);
  // Six live balloons are two full prizes, so indices 0 and 1 belong to the first and index 3 to
  // the second. Balloon 2 and balloons 4 and 5 are spared, so neither prize is emptied and no
  // pickup may be raised.
  std::vector<Balloon*> targets = {live[0], live[1], live[3]};
  // All balloons are set to Square before the targets become Circle. In the opposite order this
  // loop would overwrite the targets, which are in the same list.
  for (Balloon* balloon : live) balloon->SetGestureType(eType::Square);
  for (Balloon* balloon : targets) balloon->SetGestureType(eType::Circle);

  BalloonCharacter& me = PlayerRole(wars);
  Draw(eType::Circle);
  ASSERT_EQ(me.State(), BalloonCharacter::eState::Attack);
  EXPECT_EQ(me.AttackBalloon(), targets[0]) << "the first live balloon of the type, prize order";

  // The fire clip raises the shots; every target is popped by one bullet of the player's.
  int pickups = 0;
  Engine::Subscription won =
      BalloonPrize::PickupListeners.Subscribe([&](BalloonPrize&, BalloonCharacter* killer) {
        EXPECT_EQ(killer, &me);
        pickups += 1;
      });
  ASSERT_TRUE(RunUntil(
      [&] {
        return std::all_of(targets.begin(), targets.end(),
                           [](Balloon* b) { return b->State() == Balloon::eState::Die; });
      },
      600));
  ASSERT_TRUE(RunUntil([&] { return me.State() == BalloonCharacter::eState::Idle; }, 120));
  EXPECT_TRUE(me.QueuedGestures().empty());
  EXPECT_EQ(pickups, 0) << "each prize keeps other balloons";
  for (Balloon* balloon : targets) {
    EXPECT_TRUE(me.HasTargeted(balloon));
    EXPECT_FALSE(balloon->gameObject().activeSelf());
  }
  EXPECT_EQ(LiveBalloons(wars).size(), live.size() - 3);
}

TEST_F(BalloonWarsTest, ABalloonAimedAtOnceIsNeverChosenAgainEvenWhileItsBulletFlies) {
  MiniGameBalloonWars& wars = StartWars();
  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 1));
  Balloon& target = *LiveBalloons(wars).front();
  const eType type = target.GestureType();
  for (Balloon* other : LiveBalloons(wars)) {
    // Gives the others a type different from the target's, which leaves a single balloon to aim
    // at: for a Circle target they become LineH, for a LineH target LineV.
    if (other != &target) other->SetGestureType(type == eType::LineH ? eType::LineV : eType::LineH);
  }
  BalloonCharacter& me = PlayerRole(wars);
  Draw(type);
  ASSERT_EQ(me.AttackBalloon(), &target);
  // Sends the clip event by hand, so the shot leaves at once and the test can look at the
  // character while the bullet is still in the air.
  me.characterAnimatorEvent("CreateBullet");
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(me.State(), BalloonCharacter::eState::Idle) << "nothing else of the type to aim at";

  // Still live while the bullet flies, so the stroke is right, but the character has no target.
  verdicts.clear();
  // The verdict asks whether a balloon of the type is live, while the choice of a target also
  // skips balloons this character has aimed at before. Here the two differ: the stroke counts as
  // right, yet no attack begins and nothing is queued.
  Draw(type);
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  EXPECT_EQ(me.State(), BalloonCharacter::eState::Idle);
  EXPECT_EQ(me.AttackBalloon(), nullptr);
  EXPECT_TRUE(me.QueuedGestures().empty());
  ASSERT_TRUE(RunUntil([&] { return Bullets().empty(); }, 300));
  EXPECT_EQ(target.State(), Balloon::eState::Die);
  // Meanwhile the character has turned to face it (height ignored).
  Engine::Vector3 towards = target.AttackPosition() - me.Character()->transform().position();
  towards.y = 0.0f;
  // A dot product above 0.999 between unit vectors means the character faces the balloon to within
  // about 2.6 degrees.
  EXPECT_GT(Engine::Vector3::Dot(me.Character()->transform().forward(), towards.normalized()),
            0.999f);
  // Another clip event while idle fires nothing.
  me.characterAnimatorEvent("CreateBullet");
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BalloonWarsTest, TheFirstBulletToArriveTakesTheLastBalloonAndALateOneDoesNothing) {
  Configure().Settings.MiniGames.BalloonWar.PrizeBalloonChance = {1, 0, 0};
  MiniGameBalloonWars& wars = StartWars();
  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 1));
  Balloon& last = *LiveBalloons(wars).front();
  BalloonCharacter& me = PlayerRole(wars);
  BalloonCharacter& them = OpponentRole(wars);
  // Both aim at the prize's only balloon.
  Draw(last.GestureType());
  // Starts the opponent's attack directly, so its target does not depend on its own choice. A
  // balloon the player already aims at is still open to it, because targeted balloons are
  // remembered per character.
  them.StartAttack(last.GestureType());
  ASSERT_EQ(me.AttackBalloon(), &last);
  ASSERT_EQ(them.AttackBalloon(), &last);
  std::vector<BalloonCharacter*> winners;
  Engine::Subscription won = BalloonPrize::PickupListeners.Subscribe(
      [&](BalloonPrize&, BalloonCharacter* killer) { winners.push_back(killer); });
  // Both fire clips raise their shots; both bullets fly and land.
  ASSERT_TRUE(RunUntil(
      [&] {
        // All three conditions are needed: a shooter goes back to Idle as soon as its bullet has
        // left, so idle shooters alone do not mean that both bullets have landed.
        return me.State() == BalloonCharacter::eState::Idle &&
               them.State() == BalloonCharacter::eState::Idle && Bullets().empty();
      },
      600));
  EXPECT_EQ(world().FindObjectsOfType<BalloonWarBullet>(true).size(), 2u);
  EXPECT_EQ(last.State(), Balloon::eState::Die);
  ASSERT_EQ(winners.size(), 1u) << "the later bullet finds the balloon popped and does nothing";
  // The test does not fix whose bullet lands first; it requires that exactly one of the two gets
  // the 5 points of a one-balloon prize and the other stays at 0.
  BalloonCharacter* loser = winners[0] == &me ? &them : &me;
  EXPECT_EQ(winners[0]->Score(), 5);
  EXPECT_EQ(winners[0]->TextScore()->text(), "5");
  EXPECT_EQ(loser->Score(), 0);
  // The won prize falls away and frees its slot.
  BalloonPrize& prize = *wars.Prizes().front();
  EXPECT_FALSE(prize.HaveBalloons());
  ASSERT_TRUE(RunUntil([&] { return !prize.gameObject().activeSelf(); }, 300));
  EXPECT_NEAR(prize.transform().position().y, warsData.Prize.Fall.Fall02Position, kTolerance);
}

TEST_F(BalloonWarsTest, OpponentsPickALiveTypeAndNothingWhenNoneIsLive) {
  MiniGameBalloonWars& wars = StartWars();
  BalloonCharacter& them = OpponentRole(wars);
  // The level has not started, so no balloon is live; the action must then leave the opponent idle
  // with an empty queue.
  wars.CreateAction(*them.Character());
  EXPECT_TRUE(them.QueuedGestures().empty());
  EXPECT_EQ(them.State(), BalloonCharacter::eState::Idle);

  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 1));
  // Copied before the action, so the chosen type is compared with what was on offer at the moment
  // of choosing.
  const std::vector<eType> live = wars.GetGestures();
  wars.CreateAction(*them.Character());
  ASSERT_EQ(them.State(), BalloonCharacter::eState::Attack);
  ASSERT_NE(them.AttackBalloon(), nullptr);
  EXPECT_NE(std::find(live.begin(), live.end(), them.AttackBalloon()->GestureType()), live.end());
  EXPECT_EQ(them.Character()->GestureCount(), 0);
}

TEST_F(BalloonWarsTest, ReachingTheTargetFinishesInOrderOfArrivalAndAFinishedShooterOnlyQueues) {
  Configure().Settings.MiniGames.BalloonWar.PrizeBalloonChance = {0, 0, 1};
  MiniGameBalloonWars& wars = StartWars();
  ASSERT_EQ(games->QualifiedCount(), 2);
  StartLevel();
  ASSERT_TRUE(RunUntilLive(wars, 3));
  // A prize of three balloons is worth 25; the target is 30, so every finisher needs two.
  BalloonPrize& prize = *wars.Prizes().front();
  ASSERT_EQ(prize.Score(), 25);
  BalloonCharacter& me = PlayerRole(wars);
  BalloonCharacter& first = OpponentRole(wars, 0);
  BalloonCharacter& second = OpponentRole(wars, 1);
  // Raises the pickup event directly, so a contestant scores without popping a balloon. The same
  // prize can be awarded repeatedly, and each time it adds 25.
  const auto win = [&](BalloonCharacter& role) {
    BalloonPrize::PickupListeners.Raise(prize, &role);
  };

  // The first opponent is turned towards a balloon when it gets there.
  first.StartAttack(wars.GetGestures().front());
  ASSERT_EQ(first.State(), BalloonCharacter::eState::Attack);
  RunFrames(15);
  // Makes sure the opponent has really turned away from straight ahead; otherwise the later check
  // that it turned back would pass without any turn.
  EXPECT_LT(first.Character()->transform().forward().z, 0.999f);
  win(first);
  EXPECT_EQ(first.Score(), 25);
  EXPECT_NE(first.State(), BalloonCharacter::eState::Finish) << "25 is short of 30";
  EXPECT_EQ(games->FinishedCount(), 0);
  // The second prize brings the score to 50, past the target of 30, and finishes the contestant at
  // that moment.
  win(first);
  EXPECT_EQ(first.State(), BalloonCharacter::eState::Finish);
  EXPECT_EQ(first.Character()->State(), State::Victory);
  EXPECT_TRUE(Triggered(first, "Victory"));
  EXPECT_TRUE(first.VictoryParticles()->gameObject().activeSelf());
  RunFrames(20);
  EXPECT_NEAR(first.Character()->transform().forward().z, 1.0f, kTolerance) << "turned back";

  // Finished: later prizes count for nothing, its clip fires nothing, strokes only queue.
  win(first);
  EXPECT_EQ(first.Score(), 50);
  // Strokes from the attack started earlier may still be queued, so the test compares with the
  // size before the call instead of expecting exactly one entry.
  const size_t queued = first.QueuedGestures().size();
  first.StartAttack(wars.GetGestures().front());
  EXPECT_EQ(first.State(), BalloonCharacter::eState::Finish);
  EXPECT_EQ(first.QueuedGestures().size(), queued + 1);
  first.characterAnimatorEvent("CreateBullet");
  EXPECT_TRUE(Bullets().empty());

  win(second);
  win(second);
  // Both qualifying places are gone by now, so the player reaches the same 50 points as the others
  // and still ends in defeat, which also moves the game cycle to MiniGameDefeat.
  win(me);
  win(me);
  EXPECT_EQ(games->FinishedCount(), 3);
  EXPECT_EQ(second.Character()->State(), State::Victory);
  EXPECT_EQ(me.State(), BalloonCharacter::eState::Finish);
  EXPECT_EQ(me.Character()->State(), State::Defeat) << "both places were taken";
  EXPECT_EQ(me.Character()->LobbyCharacterData()->MiniGameState, eMiniGameState::Fail);
  EXPECT_TRUE(Triggered(me, "Defeat"));
  EXPECT_FALSE(me.VictoryParticles()->gameObject().activeSelf());
  EXPECT_EQ(cycle->GameCycleType(), eGameCycleType::MiniGameDefeat);
}

TEST_F(BalloonWarsTest, ALayoutTableWithoutEveryBalloonCountIsRefusedNamingTheField) {
  // The two layouts hold one and three transforms, so two is the count that is missing and the one
  // the message has to name.
  std::string text = R"({"Prize": {"Layouts": [
    {"BalloonTransform": [{"Position": {"x": 0, "y": 1, "z": 0}}]},
    {"BalloonTransform": [{}, {}, {}]}]}})";
  try {
    (void)Engine::ParseAsset<BalloonWarsTemplateData>(text, BalloonWarsContent::kAssetPath);
    FAIL() << "a table without a layout for two balloons was accepted";
  } catch (const Engine::AssetError& error) {
    // The message must lead a content author to the spot: the asset's path, the field inside it
    // and the balloon count that has no layout.
    const std::string message = error.what();
    EXPECT_NE(message.find("minigames/balloonwars.json"), std::string::npos) << message;
    EXPECT_NE(message.find("/Prize/Layouts"), std::string::npos) << message;
    EXPECT_NE(message.find("2 balloon"), std::string::npos) << message;
  }
}

class PlayedBalloonWarsTest : public BalloonWarsTest,
                              public ::testing::WithParamInterface<bool /* the player is quick */> {
};

TEST_P(PlayedBalloonWarsTest, ARoundIsPlayedThroughTheFrameLoop) {
  const bool quick = GetParam();
  // A quick player draws an offered gesture every 1/6 s against opponents acting every 3 s; a
  // slow one every 1.5 s against opponents acting every 0.3 s.
  Configure().Characters.CharacterEnemy.DelayToStep.m_Basic =
      quick ? ZR::Game::Data::RangeValue{3.0f, 3.0f} : ZR::Game::Data::RangeValue{0.3f, 0.3f};
  MiniGameBalloonWars& wars = StartWars();
  ASSERT_TRUE(RunUntil([&] { return wars.IsReady(); }, 600));
  const auto content = BalloonWarsContent::Load(Engine::Assets(AssetsDir()));
  std::vector<std::string> lines;
  const std::vector<Engine::Subscription> commentary =
      content->Commentate([&](const std::string& line) { lines.push_back(line); });
  int pickups = 0;
  Engine::Subscription won =
      BalloonPrize::PickupListeners.Subscribe([&](BalloonPrize&, BalloonCharacter* killer) {
        // A pickup can be raised without a killer; such a prize has no winner and is left out of
        // the number that the commentary and the moments are compared with.
        if (killer != nullptr) pickups += 1;
      });
  std::vector<std::string> moments;
  const std::vector<Engine::Subscription> shots =
      content->ShotsMoments([&](const std::string& moment, double) { moments.push_back(moment); });
  StartLevel();
  ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  const CharacterBase& me = *PlayerRole(wars).Character();
  int frames = 0;
  // The predicate counts frames at 60 a second, so 10 frames make 1/6 second and 90 make 1.5
  // seconds.
  const int every = quick ? 10 : 90;
  const bool done = RunUntil(
      [&] {
        if (++frames % every == 0) {
          const std::vector<eType> offered = wars.GetGestures();
          // Draws only a gesture that is on offer on this very frame, which is why no wrong
          // verdict may appear in the whole round.
          if (!offered.empty()) Draw(offered.front());
        }
        return me.State() != State::Run;
      },
      12000);
  ASSERT_TRUE(done);
  EXPECT_EQ(me.State(), quick ? State::Victory : State::Defeat);
  EXPECT_EQ(cycle->GameCycleType(),
            quick ? eGameCycleType::MiniGameWin : eGameCycleType::MiniGameDefeat);
  // Holds for the lost round as well: the player is beaten by reaching the target after both
  // places are taken, not by falling short of it.
  EXPECT_GE(PlayerRole(wars).Score(), 30);
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), false), 0);
  EXPECT_EQ(me.LobbyCharacterData()->MiniGameState,
            quick ? eMiniGameState::Win : eMiniGameState::Fail);
  if (!quick) {
    EXPECT_GE(games->FinishedCount(), 3) << "two opponents took the places first";
  }
  // Every prize won is told with its winner; the player is named as such.
  EXPECT_GE(pickups, 2);
  const auto told = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find(" wins a prize of ") != std::string::npos;
  });
  EXPECT_EQ(told, pickups);
  // Finding the text from position 0 backwards can match only at the start of the line, so this is
  // a test for a prefix.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("  You (", 0) == 0; }));
  // `shots` is asked for a picture of every prize won (it keeps the first).
  EXPECT_EQ(moments, std::vector<std::string>(static_cast<size_t>(pickups), "balloon-prize"));

  // The camera looks at the row, and once the player has won, at the player from in front.
  const auto shot = content->Framing(wars.gameObject());
  ASSERT_TRUE(shot.has_value());
  // After a win the offset is added to the player's world position as it is; otherwise it is a
  // point in the mini-game's own space and goes through its transform.
  const Engine::Vector3 expected =
      quick ? me.transform().position() + warsData.GameBalloonWarsWin.Position
            : wars.transform().TransformPoint(warsData.GameBalloonWars.Position);
  EXPECT_LT(Engine::Vector3::Distance(shot->Position, expected), kTolerance);
}

// Bool supplies false and true, so the same test plays the lost round of the slow player and the
// won round of the quick one.
INSTANTIATE_TEST_SUITE_P(WonAndLost, PlayedBalloonWarsTest, ::testing::Bool());

}  // namespace
}  // namespace BalloonWarsTests
