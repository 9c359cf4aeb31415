// The camera rig through whole tournaments in the frame loop: every phase broadcast finds the rig
// on the pose the phase asks for (each mini-game's own from its content), with the target it
// names, and while a mini-game with a runner plays the rig keeps up with the runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/characters/CharacterPlayer.h"
#include "tests/game/camera/CameraRigScene.h"
#include "tests/game/tournament/TournamentScene.h"

namespace CameraTests {
namespace {

using TournamentTests::eMiniGameType;
using ZR::Game::Managers::GameCycleManager;

// Strides along +z while it exists: the player's body the rig follows.
class Runner final : public Engine::Component {
 protected:
  // Moves 3 units a second, 0.05 in a frame of 1/60 s, so a following rig always has a gap to
  // close.
  void Update() override {
    transform().Translate({0.0f, 0.0f, 3.0f * Engine::Time::deltaTime()}, true);
  }
};

// The poses a mini-game's content hands to the rig, and whether its prefab needs a body for the
// rig to follow.
struct Framed {
  MiniGameCameraPoses poses;
  bool runs = false;
};

// The one source for both sides of the test: PosedContent passes these poses to the rig and the
// phase listener expects them from it. The map is built on first use and then shared; looking up a
// type it does not hold with at() throws.
const std::map<eMiniGameType, Framed>& Framings() {
  static const std::map<eMiniGameType, Framed> framings = [] {
    std::map<eMiniGameType, Framed> all;
    auto add = [&](eMiniGameType type, eCameraType game, eTargetType target, eCameraType win,
                   bool winFollowsPlayer) {
      Framed framed;
      framed.poses.Game = game;
      framed.poses.Target = target;
      framed.poses.Win = win;
      framed.poses.WinFollowsPlayer = winFollowsPlayer;
      // A body is needed as soon as the game or its win follows the player. BalloonsWar is framed
      // around the origin but follows the player on a win, so it gets one too.
      framed.runs = target == eTargetType::Player || winFollowsPlayer;
      all[type] = framed;
    };
    add(eMiniGameType::Running, eCameraType::RunnerGame, eTargetType::Player,
        eCameraType::RunnerWin, false);
    add(eMiniGameType::PistolDuel, eCameraType::GamePistolDuel, eTargetType::VectoZero,
        eCameraType::GamePistolWin, false);
    add(eMiniGameType::MagicDuel, eCameraType::GameMagicDuel, eTargetType::VectoZero,
        eCameraType::GameMagicDuelWin, false);
    add(eMiniGameType::Climbing, eCameraType::GameClimbing, eTargetType::Player,
        eCameraType::GameClimbingWin, false);
    add(eMiniGameType::BalloonsWar, eCameraType::GameBalloonWars, eTargetType::VectoZero,
        eCameraType::GameBalloonWarsWin, true);
    return all;
  }();
  return framings;
}

// Runs a check after every other LateUpdate of the frame, the rig's included.
class AfterRig final : public Engine::Component {
 public:
  static constexpr int kExecutionOrder = CameraRoot::kExecutionOrder + 1;
  std::function<void()> check;

 protected:
  void LateUpdate() override {
    // The function is assigned after the component is added, and calling an empty std::function
    // would throw.
    if (check) check();
  }
};

// The scripted mini-game with its camera poses, and a runner for those that follow the player.
class PosedContent final : public ZR::Game::Content::MiniGameContent {
 public:
  PosedContent(std::shared_ptr<TournamentTests::MiniGameScript> i_Script, eMiniGameType i_Type)
      : m_Script(std::move(i_Script)), m_Type(i_Type) {}
  // Wraps the scripted prefab: its own build runs first, then the body is added under the same
  // root for games that need one. The lambda holds copies of the prefab and the flag, so it does
  // not depend on this call's locals when it is run later.
  Engine::Prefab MiniGame(const ZR::Game::Content::ContestantTemplates&) const override {
    const Engine::Prefab scripted = TournamentTests::MiniGamePrefab(m_Script, m_Type);
    const bool runs = Framings().at(m_Type).runs;
    return Engine::Prefab("Posed", [scripted, runs](Engine::GameObject& i_Root) {
      scripted.build(i_Root);
      if (!runs) return;
      Engine::GameObject& body = i_Root.world().CreateGameObject("Body", &i_Root);
      // Standing 1 off the origin in x gives a rig that wrongly follows the origin a lag of 1,
      // well above the limit checked at the end.
      body.transform().SetPosition({1.0f, 0.5f, 0.0f});
      body.AddComponent<ZR::Game::Characters::CharacterPlayer>();
      body.AddComponent<Runner>();
    });
  }
  // No framing shot is offered, so the camera of these games rests on CameraPoses.
  std::optional<ZR::Game::Content::CameraShot> Framing(const Engine::GameObject&) const override {
    return std::nullopt;
  }
  ZR::Game::Content::RouletteIconLook RouletteIcon() const override { return {"POSED", {}}; }
  const char* ShotsMoment() const override { return "posed"; }
  std::optional<MiniGameCameraPoses> CameraPoses() const override {
    return Framings().at(m_Type).poses;
  }

 private:
  std::shared_ptr<TournamentTests::MiniGameScript> m_Script;
  eMiniGameType m_Type;
};

class CameraTournamentTest : public TournamentTests::TournamentFixture {};

TEST_F(CameraTournamentTest, EveryPhaseOfTournamentsFindsTheRigOnItsPoseAndFollowingTheRunner) {
  auto& config = Configure();
  FillCameraTable(config);
  BuildScene();
  std::vector<ZR::Game::Content::MiniGameContents::Loaded> loaded;
  for (const auto& [type, framed] : Framings()) {
    (void)framed;
    // All the contents share one script, so a change to it between tournaments applies to
    // whichever mini-game is drawn.
    loaded.push_back({type, std::make_shared<PosedContent>(script, type)});
  }
  // The same contents supply the prefabs that are played and the poses the rig takes, so the two
  // cannot disagree about a mini-game.
  auto contents = std::make_shared<const ZR::Game::Content::MiniGameContents>(std::move(loaded));
  games->SetPrefabs(contents->Prefabs({}));
  Engine::GameObject& cameraObject = world().CreateGameObject("Main Camera");
  cameraObject.AddComponent<Engine::Camera>();
  ZR::Game::Content::CameraRigData rigData;
  // With a damping of 8 and the runner's 3 units a second, the gap settles near 0.3 at 60 frames a
  // second, inside the limit of 0.5.
  rigData.Follow.MaxDeltaXZ = 0.5f;
  rigData.Follow.DampingXZ = 8.0f;
  CameraRoot& rig = *ZR::Game::Content::CameraContent(rigData)
                         .Build(world(), cameraObject, nullptr, contents)
                         .Root;
  // Without this frame the rig would not be subscribed yet, and the listener below would be called
  // first and read the pose of the phase before.
  RunFrames(1);

  // The rig has answered each broadcast before this listener, which subscribed after it.
  std::vector<std::string> wrong;
  std::map<eGameCycleType, int> seen;
  float worstLag = 0.0f;
  int runFrames = 0;
  // Mismatches are collected as text instead of failing on the spot, so one run reports how many
  // phases went wrong. The subscription is held in a local that lives as long as the variables its
  // lambda refers to.
  Engine::Subscription checker = GameCycleManager::UpdateListeners.Subscribe([&](eGameCycleType p) {
    seen[p] += 1;
    // Looked up in every phase, the lobby's included, so the current mini-game must always be one
    // of those in the map.
    const Framed& framed = Framings().at(games->CurrentMiniGame());
    std::optional<eCameraType> pose;
    // Stays empty where the phase is not held to a target, as in SearchMiniGame, LobbyWinner or a
    // win that does not follow the player; the target check is then skipped.
    std::optional<eTargetType> target;
    switch (p) {
      case eGameCycleType::LobbyWelcome:
        pose = eCameraType::LobbyWelcome;
        target = eTargetType::Lobby;
        break;
      case eGameCycleType::LobbySearch:
        pose = eCameraType::LobbySearch;
        target = eTargetType::Lobby;
        break;
      case eGameCycleType::SearchMiniGame:
        pose = eCameraType::SearchMiniGame;
        break;
      case eGameCycleType::MiniGame:
        pose = framed.poses.Game;
        target = framed.poses.Target;
        break;
      case eGameCycleType::MiniGameWin:
        pose = framed.poses.Win;
        if (framed.poses.WinFollowsPlayer) target = eTargetType::Player;
        break;
      case eGameCycleType::MiniGameDefeat:
        // A defeat has no pose of its own: the rig is expected to remain on the game's pose and
        // target.
        pose = framed.poses.Game;
        target = framed.poses.Target;
        break;
      // The lobby's qualified sequence starts sooner (0.1 s) than the flight to the finishing
      // pose takes (0.2 s): the flight starts at once.
      case eGameCycleType::LobbyQualified:
        pose = eCameraType::LobbyQualifiedFinish;
        target = eTargetType::Lobby;
        break;
      case eGameCycleType::LobbyWinner:
        pose = eCameraType::LobbyWinner;
        break;
    }
    const std::string phase(Engine::EnumToName(p).value_or("?"));
    if (rig.CameraType() != pose) wrong.push_back(phase + ": wrong pose");
    if (target && rig.TargetType() != *target) wrong.push_back(phase + ": wrong target");
  });
  // While a runner runs, the rig stays within its horizontal lag of the body.
  world().CreateGameObject("LagMeter").AddComponent<AfterRig>().check = [&] {
    // Only the game phase with the player as target is measured. BalloonsWar is therefore left out
    // although it has a runner, since the rig stays on the origin while it plays.
    if (cycle->GameCycleType() != eGameCycleType::MiniGame ||
        rig.TargetType() != eTargetType::Player)
      return;
    auto* body = world().FindObjectOfType<ZR::Game::Characters::CharacterPlayer>();
    if (body == nullptr) return;
    const Engine::Vector3 gap = body->CameraFollowPosition() - rig.transform().position();
    // The larger of the x and z gaps counts, not their combined length, because the lag limit
    // applies to each axis separately. Height is not measured.
    worstLag = std::max({worstLag, std::fabs(gap.x), std::fabs(gap.z)});
    runFrames += 1;
  };

  script->framesToFinish = 40;
  // Three tournaments: the player loses one of them at its first round.
  int tournaments = 0;
  for (; tournaments < 3; ++tournaments) {
    if (tournaments == 1) {
      // The reversed order puts index 0 last: for 4 contestants it gives 3, 2, 1, 0. This is the
      // tournament that is expected to end in a defeat.
      script->finishOrder = [](int count) {
        std::vector<int> order;
        for (int i = count - 1; i >= 0; --i) order.push_back(i);
        return order;
      };
    } else {
      // Clears the reversed order again, or the third tournament would be lost like the second.
      script->finishOrder = nullptr;
    }
    const eGameCycleType end =
        tournaments == 1 ? eGameCycleType::MiniGameDefeat : eGameCycleType::LobbyWinner;
    // Waits at most 36000 frames, and stops the test if the phase never comes, since the later
    // tournaments build on this one having ended.
    ASSERT_TRUE(RunUntilPhase(end, 60 * 600)) << "tournament " << tournaments;
    RunFrames(30);
    ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
    RunFrames(2);
  }
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(wrong.empty()) << wrong.front() << " (and " << wrong.size() - 1 << " more)";
  // Guards against a phase that was never broadcast and so never checked. Win and defeat both have
  // to occur, which is why one of the tournaments is lost.
  for (eGameCycleType p :
       {eGameCycleType::LobbyWelcome, eGameCycleType::LobbySearch, eGameCycleType::SearchMiniGame,
        eGameCycleType::MiniGame, eGameCycleType::MiniGameWin, eGameCycleType::MiniGameDefeat,
        eGameCycleType::LobbyQualified, eGameCycleType::LobbyWinner}) {
    EXPECT_GT(seen[p], 0) << Engine::EnumToName(p).value_or("?");
  }
  // Without enough measured frames the lag check below would pass on its starting value of 0.
  EXPECT_GT(runFrames, 30) << "the runner ran under the camera";
  // The extra 0.06 is slightly more than one frame's stride of 3 / 60 = 0.05.
  EXPECT_LE(worstLag, rigData.Follow.MaxDeltaXZ + 0.06f);
}

}  // namespace
}  // namespace CameraTests
