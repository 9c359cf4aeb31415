// Which vibrations the game plays: the strongest request of a frame (the first among equals),
// nothing for a record switched off, a priority below 0 or an event without a record, nothing at
// all with vibration switched off or not allowed, and the events each source turns into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Vibration.h"
#include "engine/core/GameObject.h"
#include "game/characters/CharacterEnemy.h"
#include "game/characters/CharacterPlayer.h"
#include "game/core/GameConfig.h"
#include "game/core/HapticManager.h"
#include "game/core/Managers.h"
#include "game/core/StorageManager.h"
#include "game/gestures/GestureVerdict.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/sound/HapticSpawnManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Data::eHapticEvent;
using ZR::Game::Data::eHapticTypes;
using ZR::Game::Managers::HapticSpawnManager;

class HapticSpawnManagerTest : public GameTests::GameTestFixture {
 protected:
  // The configuration is installed before the managers and the spawner are created. The listener
  // is attached before the first frame, so a vibration played at start-up would be noticed as
  // well.
  void SetUp() override {
    GameTestFixture::SetUp();
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.ColorSchemesData.m_ColorSchemeDatas.resize(1);
    // Each record holds its switch, the event, the vibration and the priority. LevelWin and
    // LevelFail share priority 5 to make a tie. TimerGoSimple is off but has the highest priority,
    // 9, so it would win if the switch were ignored. TimeGoLast is on but sits below the lowest
    // priority that plays.
    config->Settings.Haptic.m_HapticDatas = {
        {true, eHapticEvent::CorrectGesture, eHapticTypes::LightImpact, 1},
        {true, eHapticEvent::InCorrectGesture, eHapticTypes::Warning, 2},
        {true, eHapticEvent::LevelWin, eHapticTypes::Success, 5},
        {true, eHapticEvent::LevelFail, eHapticTypes::Failure, 5},
        {false, eHapticEvent::TimerGoSimple, eHapticTypes::Selection, 9},
        {true, eHapticEvent::TimeGoLast, eHapticTypes::HeavyImpact, -1},
    };
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
    managers = &CreateManagers();
    // The haptics manager is added by hand as a child of the managers' object and then handed to
    // them through their field.
    haptics = &world()
                   .CreateGameObject("Haptics", &managers->gameObject())
                   .AddComponent<ZandrelSDKSlim::HapticManager>();
    managers->HapticManager = haptics;
    spawner = &world().CreateGameObject("HapticSpawn").AddComponent<HapticSpawnManager>();
    played = Engine::Vibration::PlayedListeners.Subscribe(
        [this](const Engine::VibrationRequest& i_Request) { felt.push_back(i_Request.Name); });
    RunFrames(1);
  }

  ZandrelSDKSlim::Managers* managers = nullptr;
  ZandrelSDKSlim::HapticManager* haptics = nullptr;
  HapticSpawnManager* spawner = nullptr;
  // Names of the vibrations actually played, in order. Requests that lose or are refused never get
  // here.
  std::vector<std::string> felt;
  // Holds the subscription for as long as the fixture lives. Its callback writes into the list
  // above through the captured fixture.
  Engine::Subscription played;
};

// CorrectGesture has priority 1 and LevelWin 5, so Success plays whichever of the two is asked for
// first. For LevelFail and LevelWin, both 5, a later request must be strictly stronger to replace
// the earlier one, so Failure stays.
TEST_F(HapticSpawnManagerTest, OneFramePlaysOnlyItsStrongestRequest) {
  struct Case {
    std::vector<eHapticEvent> requests;
    std::vector<std::string> felt;
  };
  const std::vector<Case> cases = {
      {{eHapticEvent::CorrectGesture, eHapticEvent::LevelWin}, {"Success"}},
      {{eHapticEvent::LevelWin, eHapticEvent::CorrectGesture}, {"Success"}},
      {{eHapticEvent::LevelFail, eHapticEvent::LevelWin}, {"Failure"}},  // a tie keeps the first
      {{eHapticEvent::TimerGoSimple}, {}},                               // its record is off
      {{eHapticEvent::TimeGoLast}, {}},                                  // priority -1
      {{eHapticEvent::TimeGoLast, eHapticEvent::CorrectGesture}, {"LightImpact"}},
  };
  for (const Case& c : cases) {
    felt.clear();
    // All requests of a case are made before a frame runs, which is what makes them compete. The
    // second frame would reveal a loser that was merely put off until later.
    for (eHapticEvent e : c.requests) spawner->Haptic(e);
    RunFrames(2);
    EXPECT_EQ(felt, c.felt) << "case starting with event " << static_cast<int>(c.requests[0]);
    EXPECT_EQ(spawner->LastPriority(), -1) << "the competition restarts every frame";
  }
}

TEST_F(HapticSpawnManagerTest, AnEventWithoutARecordDoesNothing) {
  // Emptying the table removes the record of every event, so the request finds nothing to look up
  // and the priority stays at its resting value of -1.
  ZR::Game::Data::GameConfig::Instance()->Settings.Haptic.m_HapticDatas.clear();
  spawner->Haptic(eHapticEvent::LevelWin);
  EXPECT_EQ(spawner->LastPriority(), -1);
  RunFrames(1);
  EXPECT_TRUE(felt.empty());
}

// The two switches act at different points. The player's vibration setting stops a request before
// it enters the competition, so the priority stays -1. The managers' flag lets it enter, with
// priority 5, and only stops the playing.
TEST_F(HapticSpawnManagerTest, SwitchedOffNothingIsRememberedAndNotAllowedNothingPlays) {
  ZR::Game::Managers::StorageManager::Instance().SetIsVibrationOn(false);
  spawner->Haptic(eHapticEvent::LevelWin);
  EXPECT_EQ(spawner->LastPriority(), -1) << "not even remembered";
  RunFrames(1);
  EXPECT_TRUE(felt.empty());

  ZR::Game::Managers::StorageManager::Instance().SetIsVibrationOn(true);
  managers->IsHapticEnabled = false;
  spawner->Haptic(eHapticEvent::LevelWin);
  EXPECT_EQ(spawner->LastPriority(), 5);
  RunFrames(1);
  EXPECT_TRUE(felt.empty()) << "the haptics manager refuses it";
  managers->IsHapticEnabled = true;
  // These calls go straight to the haptics manager, past the spawner and its competition, so both
  // are felt at once without a frame in between.
  haptics->Haptic(ZandrelSDKSlim::HapticManager::eHapticType::Warning);
  haptics->Haptic(static_cast<ZandrelSDKSlim::HapticManager::eHapticType>(42));
  EXPECT_EQ(felt, (std::vector<std::string>{"Warning", "Success"}))
      << "an unknown type of the second family plays as Success";
}

TEST_F(HapticSpawnManagerTest, GesturesTheMainPlayersOutcomeAndTheCountdownAsk) {
  auto& player =
      world().CreateGameObject("Player").AddComponent<ZR::Game::Characters::CharacterPlayer>();
  auto& enemy =
      world().CreateGameObject("Enemy").AddComponent<ZR::Game::Characters::CharacterEnemy>();
  using eState = ZR::Game::Characters::CharacterBase::eState;
  struct Case {
    std::function<void()> raise;
    std::vector<std::string> felt;
  };
  // Replaces the table with one where each record is on and has the same priority. Whether a case
  // is felt then depends only on whether its source asks, not on switches or strength.
  ZR::Game::Data::GameConfig::Instance()->Settings.Haptic.m_HapticDatas = {
      {true, eHapticEvent::CorrectGesture, eHapticTypes::LightImpact, 1},
      {true, eHapticEvent::InCorrectGesture, eHapticTypes::Warning, 1},
      {true, eHapticEvent::LevelWin, eHapticTypes::Success, 1},
      {true, eHapticEvent::LevelFail, eHapticTypes::Failure, 1},
      {true, eHapticEvent::TimerGoSimple, eHapticTypes::Selection, 1},
      {true, eHapticEvent::TimeGoLast, eHapticTypes::MediumImpact, 1},
  };
  // Both countdown cases pass this same step, so only the index tells them apart: of 4 steps,
  // index 0 is an ordinary one and index 3, which is 4 - 1, is the last and uses the other event.
  const ZR::Game::UI::TimerGo::StepData step{"3", Engine::Color::white()};
  // The player's victory and defeat ask for a vibration, but running does not, and neither does a
  // victory of the enemy. The cases run in order on the same two characters.
  const std::vector<Case> cases = {
      {[] { ZR::Game::Objects::GestureVerdict::Listeners.Raise(true); }, {"LightImpact"}},
      {[] { ZR::Game::Objects::GestureVerdict::Listeners.Raise(false); }, {"Warning"}},
      {[&] { player.SetState(eState::Victory); }, {"Success"}},
      {[&] { player.SetState(eState::Defeat); }, {"Failure"}},
      {[&] { player.SetState(eState::Run); }, {}},
      {[&] { enemy.SetState(eState::Victory); }, {}},
      {[&] { ZR::Game::UI::TimerGo::StepListeners.Raise(0, 4, step); }, {"Selection"}},
      {[&] { ZR::Game::UI::TimerGo::StepListeners.Raise(3, 4, step); }, {"MediumImpact"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    felt.clear();
    cases[i].raise();
    RunFrames(1);
    EXPECT_EQ(felt, cases[i].felt) << "case " << i;
  }
  // The priority is checked without running a frame, because a frame would set it back to -1
  // anyway. Had the spawner heard the gesture, the value here would be 1.
  spawner->gameObject().SetActive(false);
  ZR::Game::Objects::GestureVerdict::Listeners.Raise(true);
  EXPECT_EQ(spawner->LastPriority(), -1) << "a disabled spawner hears nothing";
}

}  // namespace
