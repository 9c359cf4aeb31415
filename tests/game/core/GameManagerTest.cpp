// The session: what the manager sets up when it is created and on its first frame, the state
// machine of a level and its events (analytics told first), and the full reset one frame after
// it is asked for, sparing the excluded tween ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/DOTWeenIDsBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ILevelAnalytics.h"
#include "game/core/Managers.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZandrelSDKSlim::eGameState;
using ZandrelSDKSlim::GameManagerBase;
using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::StorageManager;

// One list shared by the analytics probe and the event listeners, so a single comparison checks
// both what was told and in which order. Being static, it outlives each test and has to be emptied
// by hand.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Stands in for the analytics manager: notes every report in the shared journal.
class AnalyticsProbe final : public Engine::Component, public ZandrelSDKSlim::ILevelAnalytics {
 public:
  // Each override leaves a prefixed name, so a report can't be mistaken for the game event of
  // nearly the same name in the journal.
  void LevelLoaded() override { Journal().push_back("analytics.LevelLoaded"); }
  void LevelStarted() override { Journal().push_back("analytics.LevelStarted"); }
  void LevelCompleted() override { Journal().push_back("analytics.LevelCompleted"); }
  void LevelContinued() override { Journal().push_back("analytics.LevelContinued"); }
  void LevelFailed() override { Journal().push_back("analytics.LevelFailed"); }
};

class GameManagerTest : public GameTests::GameTestFixture {
 protected:
  // The base fixture is set up before any listener is added. The journal is cleared here because
  // entries of the previous test would otherwise still be in it.
  void SetUp() override {
    GameTestFixture::SetUp();
    Journal().clear();
    Record(GameManagerBase::OnGameReset, "OnGameReset");
    Record(GameManagerBase::OnGamePause, "OnGamePause");
    Record(GameManagerBase::OnGameUnPause, "OnGameUnPause");
    Record(GameManagerBase::OnLevelReset, "OnLevelReset");
    Record(GameManagerBase::OnLevelContinue, "OnLevelContinue");
    Record(GameManagerBase::OnLevelStarted, "OnLevelStarted");
    Record(GameManagerBase::OnLevelCompleted, "OnLevelCompleted");
    Record(GameManagerBase::OnLevelLoaded, "OnLevelLoaded");
    Record(GameManagerBase::OnLevelFailed, "OnLevelFailed");
    Record(GameManagerBase::OnLevelFailedNoContinue, "OnLevelFailedNoContinue");
  }
  // The name is captured by value because the listener runs long after this call has returned and
  // its parameter is gone.
  void Record(Engine::Event<>& event, std::string name) {
    event.Add([name] { Journal().push_back(name); });
  }
  // Swapping with an empty list hands over the entries and clears the journal in one step. Each
  // check therefore sees only what happened since the last call, and a call whose result is
  // ignored serves to drop the entries of the set-up.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(Journal());
    return taken;
  }
  // The managers, past their first frame, with an analytics manager beside them.
  GameManager& Session() {
    // The probe exists before the managers do, so it is there to be told of the first frame's
    // level load. The entries of that frame are then dropped, and tests that use this helper begin
    // with an empty journal.
    world().CreateGameObject("Analytics").AddComponent<AnalyticsProbe>();
    CreateManagers();
    RunFrames(1);
    Take();
    return GameManager::Instance();
  }
  Engine::Tweening::Tween TweenWithId(int id) {
    // The tween runs for 100 seconds, far longer than the few frames these tests run. It can't
    // finish by itself, so an inactive tween means that something killed it.
    return Engine::Tweening::TweenSystem::Of(world())
        .To([this] { return m_Value; }, [this](float v) { m_Value = v; }, 1.0f, 100.0f)
        .SetId(id);
  }
  // The target of the test tweens. It belongs to the fixture because the tween's two functions
  // reach it through the captured object on later frames, when a local variable of the helper
  // would be gone.
  float m_Value = 0.0f;
};

TEST_F(GameManagerTest, CreationResumesAtTheBestLevelAndStartsAClearSession) {
  // Everything is set to something other than the expected result before the managers exist: level
  // 7, a stopped clock, 30 frames per second and two running tweens. A value that creation failed
  // to touch would therefore show up in the checks below.
  Engine::PlayerPrefs::SetInt("HighScoreLevel", 7);
  Engine::Time::SetTimeScale(0.0f);
  world().SetTargetFrameRate(30);
  Engine::Tweening::Tween spared = TweenWithId(ZandrelSDKSlim::DOTWeenIDsBase::RateUsRays);
  Engine::Tweening::Tween killed = TweenWithId(5);

  world().CreateGameObject("Analytics").AddComponent<AnalyticsProbe>();
  CreateManagers();
  GameManager& session = GameManager::Instance();
  // These checks run before any frame, so they cover what creation alone does. The level load is
  // announced only by the first frame, which is checked separately further down.
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 7);
  EXPECT_EQ(session.GameState, eGameState::Idle);
  EXPECT_EQ(session.CurrContinueAmount, 0);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(world().targetFrameRate(), 60);
  EXPECT_TRUE(spared.IsActive());
  EXPECT_FALSE(killed.IsActive());
  EXPECT_TRUE(Take().empty()) << "nothing is announced before the first frame";

  RunFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"analytics.LevelLoaded", "OnLevelLoaded"}));
  EXPECT_GE(Engine::Tweening::TweenSystem::Of(world()).Capacity(), 500u);
  // Two more frames show that the load is announced once and not on each frame.
  RunFrames(2);
  EXPECT_TRUE(Take().empty());
}

// The frame loop runs hooks by these numbers: storage first, then the session, then the rest.
TEST_F(GameManagerTest, ManagersCarryTheirStartUpOrder) {
  ZandrelSDKSlim::Managers& managers = CreateManagers();
  // The pointers are taken as plain components because only the execution order is compared. The
  // null checks below are assertions, since a missing manager would be dereferenced right after
  // them.
  const Engine::Component* storage = managers.Storage.Get();
  const Engine::Component* session = managers.GameManager.Get();
  const Engine::Component* remote = managers.RemoteSettings.Get();
  ASSERT_NE(storage, nullptr);
  ASSERT_NE(session, nullptr);
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(storage->executionOrder(), -300);
  EXPECT_EQ(session->executionOrder(), -70);
  EXPECT_EQ(remote->executionOrder(), 0);
  EXPECT_EQ(managers.executionOrder(), 0);
}

// A continue is offered while fewer have been used than the remote value allows, and a refusal
// overrides that. With 2 allowed, 1 used still ends in GamePreOver, while 2 used ends in GameOver.
// With 0 allowed, the very first failure is final.
TEST_F(GameManagerTest, GameOverOffersAContinueUntilTheyAreUsedUp) {
  struct Case {
    int maxContinues;  // the remote value
    int continuesUsed;
    bool forceNoContinue;
    eGameState state;
    const char* event;
  };
  const Case cases[] = {
      {1, 0, false, eGameState::GamePreOver, "OnLevelFailed"},
      {1, 1, false, eGameState::GameOver, "OnLevelFailedNoContinue"},
      {1, 0, true, eGameState::GameOver, "OnLevelFailedNoContinue"},
      {0, 0, false, eGameState::GameOver, "OnLevelFailedNoContinue"},
      {2, 1, false, eGameState::GamePreOver, "OnLevelFailed"},
      {2, 2, false, eGameState::GameOver, "OnLevelFailedNoContinue"},
  };
  GameManager& session = Session();
  StorageManager& storage = StorageManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxContinues) + " allowed, " + std::to_string(c.continuesUsed) +
                 " used" + (c.forceNoContinue ? ", refused" : ""));
    // Writes the stored value under the key that the remote setting reads, so each case changes
    // the limit without a new manager.
    Engine::PlayerPrefs::SetInt("MaxContinueAmount", c.maxContinues);
    // All cases share one session, so this also checks that the count of continues does not carry
    // over: the case with 1 used is followed by one that must start again from 0.
    session.LevelStarted();
    for (int i = 0; i < c.continuesUsed; ++i) session.LevelContinue();
    EXPECT_EQ(session.CurrContinueAmount, c.continuesUsed);
    // Drops the reports of the start and the continues, leaving only those of the failure to
    // compare.
    Take();
    // The total keeps growing from case to case, so it is read again just before each failure and
    // only the difference is checked.
    const int attempts = storage.TotalAttempts();
    session.GameOver(c.forceNoContinue);
    EXPECT_EQ(session.GameState, c.state);
    // Only a final failure counts as an attempt and is reported to analytics. While a continue is
    // still on offer the level isn't lost, so just the game event is raised.
    const bool counted = c.state == eGameState::GameOver;
    EXPECT_EQ(storage.TotalAttempts(), attempts + (counted ? 1 : 0));
    const std::vector<std::string> expected =
        counted ? std::vector<std::string>{"analytics.LevelFailed", c.event}
                : std::vector<std::string>{c.event};
    EXPECT_EQ(Take(), expected);
  }
}

// Plays one level through with the default limit of 1 continue. The journal is read only at the
// end, so the comparison covers the whole order, including that the first failure sends nothing to
// analytics.
TEST_F(GameManagerTest, FirstFailureOffersAContinueTheSecondAfterOneContinueDoesNot) {
  GameManager& session = Session();
  session.LevelStarted();
  session.GameOver(false);
  EXPECT_EQ(session.GameState, eGameState::GamePreOver);
  session.LevelContinue();
  EXPECT_EQ(session.GameState, eGameState::Playing);
  session.GameOver(false);
  EXPECT_EQ(session.GameState, eGameState::GameOver);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"analytics.LevelStarted", "OnLevelStarted", "OnLevelFailed",
                                      "analytics.LevelContinued", "OnLevelContinue",
                                      "analytics.LevelFailed", "OnLevelFailedNoContinue"}));
  // There were two failures but only one attempt is counted, because the first was followed by a
  // continue.
  EXPECT_EQ(StorageManager::Instance().CurrentLevelAttempts(), 1);
}

// The analytics manager is looked up at every report, so one that comes or goes between two
// reports (or is on its way out) is seen as it is now.
TEST_F(GameManagerTest, ReportsReachTheAnalyticsManagerThereIsAtTheTimeOfTheReport) {
  // The managers are created without the probe here, unlike in the shared helper, so that the
  // first report finds no analytics manager and must still raise the game event.
  CreateManagers();
  RunFrames(1);
  GameManager& session = GameManager::Instance();
  Take();
  session.LevelStarted();
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnLevelStarted"}));

  AnalyticsProbe& probe = world().CreateGameObject("Analytics").AddComponent<AnalyticsProbe>();
  session.LevelStarted();
  EXPECT_EQ(Take(), (std::vector<std::string>{"analytics.LevelStarted", "OnLevelStarted"}));

  // The component still exists on an inactive object, so the lookup has to leave out inactive ones
  // and not just missing ones.
  probe.gameObject().SetActive(false);
  session.LevelStarted();
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnLevelStarted"}));
  probe.gameObject().SetActive(true);

  // Destruction takes effect at the end of the frame, so for the next report the object is still
  // in memory but must already be passed over. The report after the following frame covers the
  // object being really gone.
  world().Destroy(&probe.gameObject());
  session.LevelStarted();
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnLevelStarted"})) << "destroyed at the frame's end";
  RunFrames(1);
  Take();
  session.LevelStarted();
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnLevelStarted"}));
}

// Pausing moves only Playing to Paused, and unpausing only Paused to Playing. From any other state
// in the table the state stays as it was, yet the event is raised, so listeners can't take the
// event as proof of a change.
TEST_F(GameManagerTest, PauseChangesOnlyAPlayingSessionButAlwaysAnnouncesIt) {
  struct Case {
    eGameState before;
    bool pause;
    eGameState after;
    const char* event;
  };
  const Case cases[] = {
      {eGameState::Idle, true, eGameState::Idle, "OnGamePause"},
      {eGameState::Playing, true, eGameState::Paused, "OnGamePause"},
      {eGameState::Paused, true, eGameState::Paused, "OnGamePause"},
      {eGameState::GameOver, true, eGameState::GameOver, "OnGamePause"},
      {eGameState::Paused, false, eGameState::Playing, "OnGameUnPause"},
      {eGameState::Playing, false, eGameState::Playing, "OnGameUnPause"},
      {eGameState::Idle, false, eGameState::Idle, "OnGameUnPause"},
      {eGameState::Finished, false, eGameState::Finished, "OnGameUnPause"},
  };
  GameManager& session = Session();
  for (const Case& c : cases) {
    // The state is written directly, which raises no event, so the journal holds only what the
    // pause call itself adds.
    session.GameState = c.before;
    if (c.pause) {
      session.PauseGame();
    } else {
      session.UnPauseGame();
    }
    EXPECT_EQ(session.GameState, c.after)
        << c.event << " from " << Engine::EnumToName(c.before).value();
    EXPECT_EQ(Take(), std::vector<std::string>{c.event});
  }
}

// The full completion call sets the state and counts the win. The bare raise calls only fire the
// event, with no analytics report, no counting and no change of state.
TEST_F(GameManagerTest, CompletionCountsAWinAndTheBareRaisesChangeNothing) {
  GameManager& session = Session();
  session.LevelStarted();
  session.LevelCompleted();
  EXPECT_EQ(session.GameState, eGameState::Finished);
  EXPECT_EQ(StorageManager::Instance().TotalGameWins(), 1);
  EXPECT_EQ(StorageManager::Instance().GameWonSessionAttempts(), 1);
  Take();

  // Paused is neither what a completion sets (Finished) nor what a continue sets (Playing), so a
  // raise call that touched the state would be noticed.
  session.GameState = eGameState::Paused;
  session.RaiseOnLevelCompleted();
  session.RaiseOnLevelContinue();
  EXPECT_EQ(session.GameState, eGameState::Paused);
  EXPECT_EQ(session.CurrContinueAmount, 0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"OnLevelCompleted", "OnLevelContinue"}));
  EXPECT_EQ(StorageManager::Instance().TotalGameWins(), 1);
}

TEST_F(GameManagerTest, ResetGameWithoutAFadeResetsEverythingOneFrameLater) {
  GameManager& session = Session();
  auto& enemy = ZR::Game::Data::GameConfig::Instance()->Characters.CharacterEnemy;
  // The size of the full pool is kept for comparison after the reset. A skin name is then
  // requested for its effect on the pool, and the name itself is thrown away.
  const size_t poolSize = enemy.m_CurrentSkins.size();
  ASSERT_GT(poolSize, 0u);
  (void)enemy.GetNewSkinName();

  // Moves the state, the continue count and the time scale away from their starting values, so
  // that the checks after the reset can tell a reset value from an untouched one.
  session.LevelStarted();
  session.LevelContinue();
  Engine::Time::SetTimeScale(0.25f);
  Take();
  session.ResetGame();
  EXPECT_TRUE(Take().empty()) << "the reset waits one frame";
  // The request itself must leave the running session as it is. Code that runs later in the same
  // frame still sees the old state.
  EXPECT_EQ(session.GameState, eGameState::Playing);

  // One frame is enough even at a time scale of 0.25, as the wait is counted in frames and not in
  // scaled time. The reset event comes before the load reports, so listeners can clear up before
  // the level is loaded again.
  RunFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"OnGameReset", "analytics.LevelLoaded", "OnLevelLoaded"}));
  EXPECT_EQ(session.GameState, eGameState::Idle);
  EXPECT_EQ(session.CurrContinueAmount, 0);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(enemy.m_CurrentSkins.size(), poolSize) << "a new tournament's pools";
  RunFrames(3);
  EXPECT_TRUE(Take().empty()) << "one reset per request";
}

// No frame is run between the call and the checks, which is the difference from the full game
// reset. The event is also another one, OnLevelReset, so listeners can tell the two apart.
TEST_F(GameManagerTest, ResetLevelActsAtOnce) {
  GameManager& session = Session();
  session.LevelStarted();
  Take();
  session.ResetLevel();
  EXPECT_EQ(session.GameState, eGameState::Idle);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"OnLevelReset", "analytics.LevelLoaded", "OnLevelLoaded"}));
}

TEST_F(GameManagerTest, TheExcludedTweenIdSurvivesEveryReset) {
  GameManager& session = Session();
  // Both kinds of reset are tried on this same tween. The others are created in two rounds, since
  // the level reset has to kill the first one and the game reset then needs new ones to kill: one
  // with a negative id and one without any.
  Engine::Tweening::Tween rays = TweenWithId(ZandrelSDKSlim::DOTWeenIDsBase::RateUsRays);
  Engine::Tweening::Tween first = TweenWithId(1);
  session.ResetLevel();
  EXPECT_FALSE(first.IsActive());
  Engine::Tweening::Tween second = TweenWithId(-99);
  Engine::Tweening::Tween untagged = Engine::Tweening::TweenSystem::Of(world()).To(
      [this] { return m_Value; }, [this](float v) { m_Value = v; }, 1.0f, 100.0f);
  session.ResetGame();
  // The game reset happens on the first of these frames, so the tweens can't be checked right
  // after the request as they were for the level reset.
  RunFrames(2);
  EXPECT_FALSE(second.IsActive());
  EXPECT_FALSE(untagged.IsActive());
  EXPECT_TRUE(rays.IsActive());
  EXPECT_TRUE(rays.IsPlaying());
}

// The frame counter only appears in a development build whose debug switches ask for it.
TEST_F(GameManagerTest, FrameCounterNeedsADevelopmentBuildAndBothSwitches) {
  struct Case {
    bool development;
    bool debugMode;
    bool showCounter;
    bool shown;
  };
  const Case cases[] = {{true, true, true, true},
                        {false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false}};
  // The flag is static and would leak into later tests, so it is put back at the end. The checks
  // in the loop are expectations and not assertions, because a failed assertion would leave the
  // function before that happens.
  const bool saved = ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild;
  for (const Case& c : cases) {
    // Each case gets a new world. Otherwise the counter shown by the first case would still be
    // found by the three that expect none.
    RestartWorld();
    ZandrelSDKSlim::PrefabLibrary::Register(
        "FPSCounter", Engine::Prefab("FPSCounter", [](Engine::GameObject&) {}));
    // The configuration and the build flag have to be in place before the managers are created,
    // because the counter is looked for right after creation, without running a frame.
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Debug.m_DebugMode = c.debugMode;
    config->Debug.m_ShowFPSCounter = c.showCounter;
    config->Debug.FPSCounterPrefab = "FPSCounter";
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
    ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = c.development;
    CreateManagers();
    bool found = false;
    // The prefab builds an empty object, so its name is all there is to recognise it by, and only
    // root objects are searched.
    for (const auto& root : world().roots()) found |= root->name() == "FPSCounter";
    EXPECT_EQ(found, c.shown) << c.development << c.debugMode << c.showCounter;
  }
  ZandrelSDKSlim::DebugVariablesEditorBase::s_IsDevelopmentBuild = saved;
}

}  // namespace
