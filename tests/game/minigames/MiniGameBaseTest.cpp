// The mini-game base: the ready event on the first frame only when automatic, the level-start
// and gesture subscriptions living exactly while enabled, the player found among the characters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Subscription.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/minigames/base/MiniGameBase.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterEnemy;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::MiniGames::MiniGameBase;
using eType = ZR::Game::Data::GestureType::eType;

// Records what reaches the hooks; characters are added by the test.
class ProbeMiniGame final : public MiniGameBase {
 public:
  std::vector<eType> gestures;
  int levelStarts = 0;
  int firstFrames = 0;

  // Appends to the base's own list, so the order of the calls is the order in which the player
  // lookup meets the characters.
  void Add(CharacterBase& character) { m_Characters.emplace_back(&character); }
  CharacterBase* Player() const { return getPlayer(); }

 protected:
  // Counts calls instead of setting a flag, so a second start would show.
  void onStart() override { firstFrames += 1; }
  void levelStartedCallback() override { levelStarts += 1; }
  void inputGestureCallback(eType type) override { gestures.push_back(type); }
};

class MiniGameBaseTest : public GameTests::GameTestFixture {
 protected:
  ProbeMiniGame& Make(bool autoStart) {
    Engine::GameObject& go = world().CreateGameObject("MiniGame");
    auto& game = go.AddComponent<ProbeMiniGame>();
    // Set before any frame runs, because the flag decides whether the first frame sends the ready
    // event.
    game.SetIsAutoStart(autoStart);
    return game;
  }
};

TEST_F(MiniGameBaseTest, TheReadyEventGoesOutOnTheFirstFrameOnlyWhenAutomatic) {
  for (bool autoStart : {true, false}) {
    SCOPED_TRACE(autoStart ? "automatic" : "not automatic");
    std::vector<MiniGameBase*> ready;
    // The handler writes into the vector declared just above, which outlives this subscription
    // because locals are destroyed in reverse order.
    Engine::Subscription probe =
        MiniGameBase::IsReadyListeners.Subscribe([&](MiniGameBase& g) { ready.push_back(&g); });
    ProbeMiniGame& game = Make(autoStart);
    // Three frames instead of one, so that a start or ready event repeated on a later frame would
    // be noticed.
    RunFrames(3);
    EXPECT_EQ(game.firstFrames, 1);
    EXPECT_EQ(ready, autoStart ? std::vector<MiniGameBase*>{&game} : std::vector<MiniGameBase*>{});
    // Removes this pass's mini-game so it is not still running during the next pass.
    world().DestroyImmediate(&game.gameObject());
  }
}

TEST_F(MiniGameBaseTest, LevelStartsAndGesturesArriveOnlyWhileEnabled) {
  ProbeMiniGame& game = Make(true);
  RunFrames(1);
  ZR::Game::Managers::GameManager::OnLevelStarted.Raise();
  ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(eType::Circle);
  // None is handed to the hook like any other gesture; the base does not filter it out.
  ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(eType::None);
  EXPECT_EQ(game.levelStarts, 1);
  EXPECT_EQ(game.gestures, (std::vector<eType>{eType::Circle, eType::None}));

  game.SetEnabled(false);
  ZR::Game::Managers::GameManager::OnLevelStarted.Raise();
  // Nothing is kept for later: after enabling again only W arrives, so the list reads Circle,
  // None, W and the level starts stay at 1.
  ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(eType::Z);
  game.SetEnabled(true);
  ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(eType::W);
  EXPECT_EQ(game.levelStarts, 1);
  EXPECT_EQ(game.gestures, (std::vector<eType>{eType::Circle, eType::None, eType::W}));

  // Destroyed: a later stroke reaches nothing (and nothing dangles).
  world().DestroyImmediate(&game.gameObject());
  // The count covers the whole event, so a listener left behind by any other object would fail
  // this too.
  EXPECT_EQ(ZR::Game::Objects::ButtonGestureInput::GestureListeners.ListenerCount(), 0u);
  EXPECT_EQ(ZR::Game::Managers::GameManager::OnLevelStarted.ListenerCount(), 0u);
}

TEST_F(MiniGameBaseTest, ThePlayerIsTheFirstPlayerCharacterAndNoneAmongOpponentsOnly) {
  ProbeMiniGame& game = Make(true);
  auto& a = world().CreateGameObject("a").AddComponent<CharacterEnemy>();
  auto& b = world().CreateGameObject("b").AddComponent<CharacterEnemy>();
  game.Add(a);
  game.Add(b);
  EXPECT_EQ(game.Player(), nullptr);

  // Both players come after the two opponents in the list, so the lookup has to pass over entries
  // of the other kind.
  auto& first = world().CreateGameObject("p1").AddComponent<CharacterPlayer>();
  auto& second = world().CreateGameObject("p2").AddComponent<CharacterPlayer>();
  game.Add(first);
  game.Add(second);
  EXPECT_EQ(game.Player(), &first);
  // The test does not take the destroyed character out of the list, so the lookup has to get past
  // it to reach the second player.
  world().DestroyImmediate(&first.gameObject());
  EXPECT_EQ(game.Player(), &second) << "a destroyed character is skipped";
  // The probe overrides neither method, so these are the base's own answers, even with a player
  // present.
  EXPECT_TRUE(game.GetGestures().empty());
  EXPECT_EQ(game.GetHintPosition(), Engine::Vector3::zero());
}

}  // namespace
