// The character core: the outcome event on every assignment, the skin chosen at start, looked up
// by name with the catalogue's first template as fallback and reused only when it is the
// template's own object, the mini-game set-up one frame later (climbing leaves the puppet alone),
// the magic duel's first attack, and the player's mirrored action count and fever node.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/tournament/GameCycleManager.h"
#include "tests/game/characters/TestSkins.h"

namespace {

using Engine::Puppet;
using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::Characters::CharacterSignals;
using ZR::Game::Characters::SkinBase;
using ZR::Game::Data::LobbyCharacterData;
using eState = CharacterBase::eState;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// A character of the base kind, with the magic duel's routine reachable.
class TestCharacter final : public CharacterBase {
 public:
  // The routine takes its first step inside StartCoroutine, so with no delay it can finish before
  // this returns. The handle lets a test ask whether it is still running.
  Engine::RoutineHandle Attack(float delay) {
    return StartCoroutine(startMagicDuelAttackCoroutine(delay));
  }
};

class CharacterTest : public CharacterTests::CharacterWorldTest {
 protected:
  // The order matters: SkinA comes first, so it is the fallback template, and Hero is its first
  // look.
  void SetUp() override {
    CharacterWorldTest::SetUp();
    CharacterTests::InstallSkinCatalogue(
        {{"SkinA", {"Hero", "Crimson"}}, {"SkinB", {"Azure", "Lime"}}});
  }

  // Creates the character without running a frame, so it has no skin yet; the skin is put on when
  // the character starts in the next RunFrames. Without a record Init is not called, which leaves
  // the name unused.
  template <class C = TestCharacter>
  C& Make(const std::string& skinName, bool withRecord = true) {
    Engine::GameObject& go = world().CreateGameObject("Character");
    C& character = go.AddComponent<C>();
    if (withRecord) {
      character.Init(std::make_shared<LobbyCharacterData>(skinName, "Bot", false), nullptr);
    }
    return character;
  }
  // Needs a character that already wears a skin, so run a frame after Make before calling it.
  static Engine::Animator& AnimatorOf(const CharacterBase& c) { return *c.Skin()->Animator(); }
};

TEST_F(CharacterTest, EveryAssignmentOfTheStateIsAnnouncedAlsoARepeat) {
  TestCharacter& c = Make("Hero");
  std::vector<std::pair<CharacterBase*, eState>> heard;
  auto listening = CharacterBase::StateUpdatedListeners.Subscribe(
      [&](CharacterBase& who, eState state) { heard.emplace_back(&who, state); });
  // A new character is already in Run, and the count of two below shows that the starting state
  // was not announced to this listener.
  EXPECT_EQ(c.State(), eState::Run);
  c.SetState(eState::Victory);
  c.SetState(eState::Victory);
  // Both assignments must be heard although the second changes nothing, so SetState may not return
  // early on an equal value.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(static_cast<CharacterBase*>(&c), eState::Victory));
  EXPECT_EQ(heard[1], heard[0]);
  CharacterBase::StateUpdatedListeners.Raise(c, eState::Defeat);  // nobody else listening: fine
}

TEST_F(CharacterTest, OnlyTheMainPlayersOutcomeMovesTheTournament) {
  using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
  using ZR::Game::Managers::GameCycleManager;
  // Has to come first: the outcome is judged against the MiniGame phase, which the opponent's
  // results must leave as it is.
  EnterMiniGamePhase();
  // The game cycle hears every character's outcome through its own subscription.
  auto& opponent = Make<ZR::Game::Characters::CharacterEnemy>("Hero");
  auto& player = Make<CharacterPlayer>("Hero");
  EXPECT_FALSE(opponent.IsMainPlayer());
  opponent.SetState(eState::Victory);
  // The opponent goes through both outcomes, so neither a win nor a loss of its own can move the
  // cycle. The player's defeat then does.
  opponent.SetState(eState::Defeat);
  EXPECT_EQ(GameCycleManager::Instance().GameCycleType(), eGameCycleType::MiniGame);
  player.SetState(eState::Defeat);
  EXPECT_EQ(GameCycleManager::Instance().GameCycleType(), eGameCycleType::MiniGameDefeat);
}

TEST_F(CharacterTest, TheRosterSkinIsPutOnAtStartAndAnUnknownNameWearsTheFirstTemplate) {
  TestCharacter& lime = Make("Lime");
  TestCharacter& nobody = Make("Nobody");
  TestCharacter& bare = Make("", false);
  // One frame starts all three characters, and each puts on its skin in that start.
  RunFrames(1);
  ASSERT_NE(lime.Skin(), nullptr);
  EXPECT_EQ(lime.Skin()->gameObject().parent(), &lime.gameObject()) << "no skin parent: itself";
  EXPECT_EQ(CharacterTests::ShownLook(lime.Skin()), "Lime");
  EXPECT_EQ(lime.Skin()->Character(), &lime) << "the skin finds its wearer";
  ASSERT_NE(nobody.Skin(), nullptr);
  EXPECT_TRUE(nobody.Skin()->IsHaveSkin("Hero")) << "the catalogue's first template";
  EXPECT_EQ(CharacterTests::ShownLook(nobody.Skin()), "Hero") << "and its first look";
  EXPECT_EQ(bare.Skin(), nullptr) << "without a roster record the template's skin stays";
}

TEST_F(CharacterTest, ASkinThatIsTheTemplatesOwnObjectIsReusedAndStillSetUp) {
  PlayIn(eMiniGameType::Running);
  TestCharacter& c = Make("Lime");
  Engine::GameObject& placed =
      world().Instantiate(CharacterTests::SkinPrefab("SkinB", {"Azure", "Lime"}), &c.gameObject());
  // A scale other than one makes the reset during start visible; at the default size the check
  // below would pass without it.
  placed.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  SkinBase* own = placed.GetComponent<SkinBase>();
  // Disabled first, so that the later change to Active can be put down to the set-up and not to
  // the prefab.
  own->Puppet()->SetMode(Puppet::Mode::Disabled, 0.0f);
  c.SetSkin(own);
  // Taken after the skin is in place: if start created a second one beside it, the count would
  // grow.
  const size_t children = c.gameObject().childCount();

  RunFrames(1);  // start: the skin is reused, not replaced
  EXPECT_EQ(c.Skin(), own);
  EXPECT_EQ(c.gameObject().childCount(), children);
  EXPECT_EQ(CharacterTests::ShownLook(own), "Lime");
  EXPECT_EQ(placed.transform().localScale(), Engine::Vector3::one());
  EXPECT_EQ(own->Puppet()->mode(), Puppet::Mode::Disabled) << "the set-up waits a frame";
  // The second frame runs the set-up that start put off, and it applies to a reused skin as to a
  // new one.
  RunFrames(1);
  EXPECT_EQ(own->Puppet()->mode(), Puppet::Mode::Active) << "the race's set-up ran";

  // The skin created by an earlier change carries the engine's instance name: replaced.
  const Engine::Ref<SkinBase> reused(own);
  c.UpdateSkin("Hero");
  // The new skin is in place as soon as UpdateSkin returns, while the old object goes by the end
  // of the next frame. The Ref turns false once its object is destroyed, where a plain pointer
  // would dangle.
  SkinBase* first = c.Skin();
  ASSERT_NE(first, own);
  RunFrames(1);
  EXPECT_FALSE(static_cast<bool>(reused)) << "the old skin went";
  c.UpdateSkin("Crimson");
  // Hero and Crimson are looks of the same template, yet the object is replaced: reuse depends on
  // the object being the template's own, not on the template already fitting.
  EXPECT_NE(c.Skin(), first);
  EXPECT_EQ(CharacterTests::ShownLook(c.Skin()), "Crimson");
}

// What the set-up one frame after a change of skin does in each mini-game.
struct SetUpCase {
  eMiniGameType miniGame;
  // The mode expected after the set-up; Disabled means that the mini-game left the puppet alone.
  Puppet::Mode mode;  // the puppet starts disabled
  // Whether the muscles must have moved away from the value the test gives them.
  bool musclesChanged;
  const char* state;  // the animator's state a frame later ("" = still idle)
};
void PrintTo(const SetUpCase& c, std::ostream* os) {
  *os << ZR::Game::Data::GameConstants::Name(c.miniGame);
}

class SkinSetUpTest : public CharacterTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(SkinSetUpTest, EachMiniGameSetsUpTheFreshSkinOneFrameLater) {
  const SetUpCase& c = GetParam();
  PlayIn(c.miniGame);
  TestCharacter& character = Make("Hero");
  // The skin is put on in this frame. The puppet is altered before the next one, so the set-up
  // finds the altered values.
  RunFrames(1);
  SkinBase& skin = *character.Skin();
  skin.Puppet()->SetMode(Puppet::Mode::Disabled, 0.0f);
  // A value unlike the game's profiles, so any blend towards a profile can be seen.
  skin.Puppet()->GetMuscle(0).props.pinWeight = 0.25f;
  RunFrames(1);
  // The mode is expected right after the set-up frame, while the muscle weights blend and get
  // three more frames.
  EXPECT_EQ(skin.Puppet()->mode(), c.mode);
  // The game's profiles all pin fully; a changed muscle moves away from 0.25.
  RunFrames(3);
  // Tests both ways: where no change is expected the weight must still be exactly 0.25.
  EXPECT_EQ(skin.Puppet()->GetMuscle(0).props.pinWeight != 0.25f, c.musclesChanged);
  // With the frames above this makes nine frames of 0.1 s since the skin was put on, enough for
  // the magic duel's 0.5 s wait.
  RunFrames(5);
  const auto state = AnimatorOf(character).GetCurrentAnimatorStateInfo(0);
  // During a transition the current state is still the one being left, so the expected name may be
  // found as the next state instead.
  const auto next = AnimatorOf(character).GetNextAnimatorStateInfo(0);
  if (std::string(c.state).empty()) {
    EXPECT_TRUE(state.IsName("Idle")) << state.name;
  } else {
    EXPECT_TRUE(state.IsName(c.state) || next.IsName(c.state)) << state.name << " " << next.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MiniGames, SkinSetUpTest,
    ::testing::Values(
        SetUpCase{eMiniGameType::Running, Puppet::Mode::Active, true, ""},
        SetUpCase{eMiniGameType::PistolDuel, Puppet::Mode::Active, true, "PistolDuelIdle"},
        // The first attack follows the configured 0.5 s after the idle.
        SetUpCase{eMiniGameType::MagicDuel, Puppet::Mode::Active, true, "MagicDuelAttack"},
        SetUpCase{eMiniGameType::Climbing, Puppet::Mode::Disabled, false, ""},
        SetUpCase{eMiniGameType::BalloonsWar, Puppet::Mode::Disabled, false, "BalloonWarsIdle"}));

TEST_F(CharacterTest, TheMagicAttackFiresAtOnceWithoutADelayAndAfterItOtherwise) {
  TestCharacter& c = Make("Hero");
  RunFrames(1);
  Engine::Animator& animator = AnimatorOf(c);
  const Engine::RoutineHandle now = c.Attack(0.0f);
  EXPECT_TRUE(animator.IsTriggerSet("MagicDuelAttack")) << "in the same routine step";
  // With no delay the routine has nothing to wait for, so it is over by the time Attack returns.
  EXPECT_FALSE(c.IsCoroutineRunning(now));
  // Cleared so that the checks below see the second attack and not what is left of the first.
  animator.ResetTrigger("MagicDuelAttack");
  c.Attack(0.3f);
  // Two frames are 0.2 s, short of the 0.3 s delay; the two after them bring it to 0.4 s.
  RunFrames(2);
  EXPECT_FALSE(animator.IsTriggerSet("MagicDuelAttack"));
  RunFrames(2);
  // The animator uses up a trigger when it starts the transition, so the attack may show as a
  // waiting trigger, as the current state or as the next one.
  EXPECT_TRUE(animator.IsTriggerSet("MagicDuelAttack") ||
              animator.GetCurrentAnimatorStateInfo(0).IsName("MagicDuelAttack") ||
              animator.GetNextAnimatorStateInfo(0).IsName("MagicDuelAttack"));
}

TEST_F(CharacterTest, ThePistolDuelAimsWhenTheCountdownEnds) {
  TestCharacter& duelist = Make("Hero");
  RunFrames(1);
  // Raised before the pistol duel is chosen: the character hears the signal but must look at the
  // current mini-game before it aims.
  CharacterSignals::CountdownFinishedListeners.Raise();
  EXPECT_FALSE(AnimatorOf(duelist).IsTriggerSet("PistolDuelAim")) << "a race does not aim";
  PlayIn(eMiniGameType::PistolDuel);
  CharacterSignals::CountdownFinishedListeners.Raise();
  // The same character now aims, so the mini-game is read when the signal comes and not remembered
  // from its start.
  EXPECT_TRUE(AnimatorOf(duelist).IsTriggerSet("PistolDuelAim"));
  duelist.gameObject().SetActive(false);  // unsubscribed while disabled
  // No frame has run since the last signal, so the trigger is still set and would make the final
  // check fail.
  AnimatorOf(duelist).ResetTrigger("PistolDuelAim");
  CharacterSignals::CountdownFinishedListeners.Raise();
  EXPECT_FALSE(AnimatorOf(duelist).IsTriggerSet("PistolDuelAim"));
}

TEST_F(CharacterTest, ThePlayersCountIsMirroredFromItsStartAndItsFeverNodeRidesTheBody) {
  CharacterPlayer::s_PlayerGestureCount = 7;  // left over from the previous mini-game
  // The static count is not reset by creating the player but by its start, in the first frame
  // below.
  CharacterPlayer& player = Make<CharacterPlayer>("Hero");
  Engine::GameObject& fever = world().CreateGameObject("Fever");
  // Handed over before the start, when there is no body yet; the node is attached to the
  // animator's object once the skin is put on.
  player.SetFeverParticles({&fever.transform()});
  EXPECT_TRUE(player.IsMainPlayer());
  EXPECT_EQ(player.TypeCharacter(), CharacterBase::eCharacterType::Player);
  RunFrames(1);
  EXPECT_EQ(CharacterPlayer::s_PlayerGestureCount, 0);
  // The amounts add up, 1 + 2 = 3, and the static count must follow the player's own at each step.
  player.AddGestureCount(1);
  player.AddGestureCount(2);
  EXPECT_EQ(CharacterPlayer::s_PlayerGestureCount, 3);
  EXPECT_EQ(player.GestureCount(), 3);

  Engine::Animator* animator = player.Skin()->Animator();
  EXPECT_EQ(fever.parent(), &animator->gameObject());
  // The reference fever would dangle if the node were destroyed along with the old skin. This Ref
  // can be asked first, which is why its check is an ASSERT.
  const Engine::Ref<Engine::GameObject> node(fever);
  player.UpdateSkin("Azure");  // the old skin goes at the end of the frame; the node survives
  RunFrames(1);
  ASSERT_TRUE(static_cast<bool>(node));
  // The node must have been moved to the new body before the old one was destroyed, since
  // destroying an object takes its children with it.
  EXPECT_EQ(fever.parent(), &player.Skin()->Animator()->gameObject());
  // Asked after the change of skin, so a position still taken from the old body would show.
  EXPECT_EQ(player.CameraFollowPosition(), player.Skin()->Animator()->transform().position());
}

}  // namespace
