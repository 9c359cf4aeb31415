// A whole tournament through the lobby scene, frame by frame, with the real tournament managers
// and the shipped settings: the lobby fills with a podium per arrival on distinct slots, the board
// counts arrivals, every round is a small race of real characters (the player moves fastest),
// after it the survivors' podiums are rebuilt on their slots while the eliminated ones fall, the
// board says how many remain and then qualified, the background follows the phase, and the last
// contestant standing gets the winner's celebration.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/IMiniGameActions.h"
#include "game/core/GameConfig.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tournament/lobby/LobbyBoardUI.h"
#include "game/tournament/lobby/TexureBackground.h"
#include "tests/game/lobby/LobbyTestScene.h"

namespace {

using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZR::Game::Characters::CharacterBase;
using ZR::Game::Characters::CharacterEnemy;
using ZR::Game::Characters::CharacterPlayer;
using ZR::Game::Characters::CharacterSignals;
using ZR::Game::Data::LobbyCharacterPtr;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::LevelSpawner;
using ZR::Game::Managers::LobbyManager;
using ZR::Game::Managers::MiniGamesManager;
using ZR::Game::Objects::Lobby;
using ZR::Game::Objects::LobbyPodium;
using ZR::Game::Objects::TexureBackground;
using ZR::Game::UI::LobbyBoardUI;

// A round reduced to a short race of real characters: every contestant of the round gets a
// character bound to its roster record; three moves finish; the first QualifiedCount finishers
// win. The countdown ends on its second frame; the player moves every 0.2 s.
class TestRace final : public Engine::Component, public ZR::Game::Characters::IMiniGameActions {
 public:
  static constexpr int k_Moves = 3;

  // Counts one move and, on the third, reports the finish and shows the outcome. Countdown calls
  // it for the player; other characters reach it through the IMiniGameActions pointer that Start
  // hands to Init.
  void CreateAction(CharacterBase& i_Character) override {
    // Moves after the third are ignored, so a character is reported as finished once: with counts
    // 0, 1 and 2 on entry, just the call that raises 2 to 3 gets past the check below.
    if (i_Character.GestureCount() >= k_Moves) return;
    i_Character.AddGestureCount(1);
    if (i_Character.GestureCount() < k_Moves) return;
    // The finish has to be reported before MiniGameState is read: the race does not rank anyone
    // itself, it takes the result from the shared roster record.
    MiniGamesManager::Instance().AddCharacterFinished(i_Character.LobbyCharacterData());
    const bool won =
        i_Character.LobbyCharacterData()->MiniGameState == ZR::Game::Data::eMiniGameState::Win;
    i_Character.SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);
  }

 protected:
  // Turns the round's contestant list into characters under this object, then starts the
  // countdown. A round without the player leaves m_Player null, and Countdown then ends after its
  // signal.
  void Start() override {
    MiniGamesManager& games = MiniGamesManager::Instance();
    for (int i = 0; i < games.PlayerCount(); ++i) {
      const LobbyCharacterPtr c = games.GetMiniGameCharacter(i);
      Engine::GameObject& go = world().CreateGameObject("Character", &gameObject());
      // Both branches are cast to the base because the conditional operator needs one common type,
      // while the two AddComponent calls yield different ones.
      CharacterBase& character =
          c->IsPlayer ? static_cast<CharacterBase&>(go.AddComponent<CharacterPlayer>())
                      : static_cast<CharacterBase&>(go.AddComponent<CharacterEnemy>());
      character.Init(c, this);
      if (c->IsPlayer) m_Player = &character;
    }
    // Started after the loop, so that every character is bound to its record and m_Player is set
    // before the countdown signal goes out.
    StartCoroutine(Countdown());
  }

 private:
  // Signals the start to all listeners, then plays for the player alone. Three waits of 0.2 s
  // bring the player's finish about 0.6 s after the signal; slower enemies are what makes the
  // player's win in the test hold.
  Engine::Routine Countdown() {
    co_await Engine::Frames(2);
    CharacterSignals::CountdownFinishedListeners.Raise();
    while (m_Player && m_Player->GestureCount() < k_Moves) {
      co_await Engine::Seconds(0.2f);
      // Checked again after the wait, since the loop condition was tested before it and the
      // character may have gone in the meantime.
      if (m_Player) CreateAction(*m_Player);
    }
  }
  Engine::Ref<CharacterBase> m_Player;
};

// Builds the managers, board, camera and background in one world and plays the user's part:
// listeners queue delayed actions in after, and Frame runs them when due. A test drives everything
// by calling Frame, since RunFrames alone would never press a button.
class LobbyFlowTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    // At this rate the test's limit of 30 * 240 frames amounts to 240 seconds of play.
    world().SetTargetFrameRate(30);
    LobbyTests::RegisterShippedSkins();
    data = LobbyTests::ShippedLobbyData();
    CreateManagers();
    // Lives until SetUp returns, so it spans the creation of every object below and the
    // subscriptions too.
    Engine::World::CreationBatch batch(world());
    world().CreateGameObject("Level").AddComponent<LevelSpawner>();
    world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
    // The same race fills all five prefab places, so it makes no difference which mini-game the
    // roulette lands on.
    const Engine::Prefab race("Race", [](Engine::GameObject& g) { g.AddComponent<TestRace>(); });
    world()
        .CreateGameObject("MiniGames")
        .AddComponent<MiniGamesManager>()
        .SetPrefabs({race, race, race, race, race});
    world().CreateGameObject("Lobby").AddComponent<LobbyManager>().SetLobbyPrefab(
        LobbyTests::LobbyPrefab(data));

    Engine::GameObject& board = world().CreateGameObject("Board");
    title = &world().CreateGameObject("Title", &board).AddComponent<Engine::Text>();
    description = &world().CreateGameObject("Description", &board).AddComponent<Engine::Text>();
    board.AddComponent<LobbyBoardUI>().SetTexts(title, description);
    boardObject = &board;

    Engine::GameObject& camera = world().CreateGameObject("Camera");
    camera.AddComponent<Engine::Camera>().SetMainCamera(true);
    Engine::GameObject& quad = world().CreateGameObject("Background", &camera);
    quad.transform().SetLocalPosition({0.0f, 0.0f, 40.0f});
    auto& renderer = quad.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>("Background"));
    background = &quad.AddComponent<TexureBackground>();
    background->SetMeshRenderer(&renderer);
    // The test tells backgrounds apart by texture name: this one in the lobby phases, the colour
    // scheme's in a mini-game.
    background->SetLobbyBackground(std::make_shared<Engine::Texture>("bg_lobby", 0, 0));

    // The player's side and the screens: tap to start, the roulette's end, the claim; the
    // board's screen opens anew with every lobby phase.
    phases = GameCycleManager::UpdateListeners.Subscribe([this](eGameCycleType p) {
      seen.push_back(p);
      if (p == eGameCycleType::LobbyWelcome || p == eGameCycleType::LobbySearch ||
          p == eGameCycleType::LobbyQualified) {
        // Off and on again within the same event, so the board is active once more when the
        // frame's checks read its texts.
        boardObject->SetActive(false);
        boardObject->SetActive(true);
      }
      // Queued rather than called here, because starting the search at once would change the phase
      // while the welcome phase is still being announced. Queued during a frame's RunFrames, the 3
      // drops to 2 in that same Frame call and reaches 0 two frames later.
      if (p == eGameCycleType::LobbyWelcome)
        after.emplace_back(3, [] { GameCycleManager::Instance().StartLobbySearch(); });
      if (p == eGameCycleType::MiniGameWin)
        after.emplace_back(6, [] { GameCycleManager::Instance().StartLobbyQualified(); });
    });
    // Stands in for the end of the roulette's spin: without this delayed call nothing in the test
    // would report the search as completed.
    roulette = MiniGamesManager::NewMiniGameSelectedListeners.Subscribe([this](auto) {
      after.emplace_back(15,
                         [] { GameCycleManager::Instance().miniGameSearchCompletedCallback(); });
    });
  }

  // One frame, with the delayed player actions counted down.
  void Frame() {
    // The world advances first and the delayed actions run after it, so what an action changes is
    // seen by the checks that follow Frame, before the next world step.
    RunFrames(1);
    for (auto& [frames, action] : after) {
      // Fires on exactly zero, hence once per entry. An action must not lead to a new entry in
      // after, because growth of the vector would invalidate the references held by this loop.
      if (--frames == 0) action();
    }
    // Spent entries are removed after the loop, as erasing inside it would upset the iteration.
    std::erase_if(after, [](const auto& a) { return a.first <= 0; });
  }

  // Gives null also for a lobby already marked for destruction, so the test treats it as gone from
  // the moment the mini-game replaces it, even if the object still exists.
  Lobby* CurrentLobby() const {
    Engine::GameObject* object = LobbyManager::Instance().CurrentLobbyObject();
    return object && !object->IsDestroying() ? object->GetComponent<Lobby>() : nullptr;
  }
  eGameCycleType Phase() const { return GameCycleManager::Instance().GameCycleType(); }

  LobbyTests::LobbySceneData data;
  Engine::Text* title = nullptr;
  Engine::Text* description = nullptr;
  Engine::GameObject* boardObject = nullptr;
  TexureBackground* background = nullptr;
  std::vector<eGameCycleType> seen;
  // Frames left and the action to run when they reach zero.
  std::vector<std::pair<int, std::function<void()>>> after;
  // Declared last and so destroyed first: the listeners end before the members they write to.
  Engine::Subscription phases, roulette;
};

TEST_F(LobbyFlowTest, ALobbyIsFilledQualifiedAndReducedToAWinnerThroughTheRoster) {
  const int max = ZR::Game::Data::GameConfig::Instance()->Settings.Lobby.CharacterCount.Max;
  LobbyManager& roster = LobbyManager::Instance();
  std::map<const ZR::Game::Data::LobbyCharacterData*, Engine::Vector2Int> slots;
  // Counted by contestant: the roster's records live the whole tournament, while each lobby's
  // podiums are new objects that may take the addresses of the last lobby's destroyed ones.
  std::set<const ZR::Game::Data::LobbyCharacterData*> fallen;
  int rounds = 0, falls = 0, fullLobbies = 0;
  bool sawOneOfMax = false, sawRemain = false, sawQualified = false;
  eGameCycleType last = eGameCycleType::LobbyWelcome;

  for (int frame = 0; frame < 30 * 240 && Phase() != eGameCycleType::LobbyWinner; ++frame) {
    Frame();
    const eGameCycleType phase = Phase();
    if (phase == eGameCycleType::MiniGame && last != eGameCycleType::MiniGame) ++rounds;
    last = phase;
    Lobby* lobby = CurrentLobby();
    if (phase == eGameCycleType::MiniGame) {
      EXPECT_EQ(lobby, nullptr) << "the lobby goes when the mini-game comes";
      EXPECT_EQ(background->ShownTexture()->name,
                ZR::Game::Data::GameConfig::Instance()
                    ->Settings.ColorSchemesData.CurrentColorScheme()
                    ->Background);
      continue;
    }
    if (lobby == nullptr) continue;
    if (phase == eGameCycleType::LobbyWelcome || phase == eGameCycleType::LobbySearch ||
        phase == eGameCycleType::LobbyQualified) {
      EXPECT_EQ(background->ShownTexture()->name, "bg_lobby");
    }

    // Every podium stands on its contestant's slot, no two on one, and slots never change.
    std::set<std::pair<int, int>> taken;
    for (const LobbyPodium* podium : lobby->LobbyPodiums()) {
      const auto& c = podium->LobbyCharacterData();
      ASSERT_TRUE(c);
      EXPECT_TRUE(taken.insert({c->Position.x, c->Position.y}).second);
      auto [it, fresh] = slots.emplace(c.get(), c->Position);
      EXPECT_EQ(it->second, c->Position) << "a contestant keeps its slot from lobby to lobby";
      if (!c->IsInGame && fallen.insert(c.get()).second) ++falls;
    }

    if (phase == eGameCycleType::LobbySearch || phase == eGameCycleType::LobbyWelcome) {
      // One podium per contestant of the roster, counted on the board.
      EXPECT_EQ(static_cast<int>(lobby->LobbyPodiums().size()), roster.CharacterCount());
      EXPECT_EQ(title->text(), "Players are ready");
      EXPECT_EQ(description->text(),
                std::to_string(roster.CharacterCount()) + "/" + std::to_string(max));
      sawOneOfMax |= description->text() == "1/" + std::to_string(max);
      fullLobbies = std::max(fullLobbies, roster.CharacterCount());
    }
    if (phase == eGameCycleType::LobbyQualified) {
      const auto state = boardObject->GetComponent<LobbyBoardUI>()->State();
      EXPECT_EQ(title->text(), state == LobbyBoardUI::eState::Qualified ? "Qualified!" : "Remain!");
      EXPECT_EQ(description->text(), std::to_string(roster.CharacterInGameCount()));
      sawRemain |= title->text() == "Remain!";
      sawQualified |= title->text() == "Qualified!";
    }
  }

  RecordProperty("rounds", rounds);
  RecordProperty("contestants", roster.CharacterCount());
  RecordProperty("falls", falls);
  ASSERT_EQ(Phase(), eGameCycleType::LobbyWinner);
  EXPECT_TRUE(sawOneOfMax) << "the player alone: 1/" << max;
  EXPECT_GE(fullLobbies, 12);
  EXPECT_GE(rounds, 2);
  EXPECT_TRUE(sawRemain);
  EXPECT_TRUE(sawQualified);
  EXPECT_EQ(roster.CharacterInGameCount(), 1);
  EXPECT_EQ(falls, roster.CharacterCount() - 1) << "every eliminated contestant fell once";
  const LobbyCharacterPtr& player = roster.CharacterDatas().front();
  EXPECT_TRUE(player->IsPlayer);
  EXPECT_TRUE(player->IsInGame) << "the fastest racer wins the tournament";

  // The winner's celebration: the effect and the victory of the one podium still in.
  for (int i = 0; i < 5; ++i) Frame();
  Lobby* lobby = CurrentLobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->gameObject().FindChild("WinnerEffect")->activeSelf());
  int cheering = 0;
  for (LobbyPodium* podium : lobby->LobbyPodiums()) {
    const Engine::Animator* animator = podium->Skin() ? podium->Skin()->Animator() : nullptr;
    if (animator == nullptr) continue;
    const bool victory = animator->IsTriggerSet("LobbyVictory") ||
                         animator->GetCurrentAnimatorStateInfo(0).IsName("LobbyVictory") ||
                         animator->GetNextAnimatorStateInfo(0).IsName("LobbyVictory");
    if (victory) {
      ++cheering;
      EXPECT_EQ(podium->LobbyCharacterData(), player);
    }
  }
  EXPECT_EQ(cheering, 1);
}

}  // namespace
