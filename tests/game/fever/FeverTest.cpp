// The fever: quick right gestures fill it and start it full, slow or wrong ones do not, it drains
// over its time and ends empty, the player's outcome and a game reset end it; and the bar that
// follows it (fill, colour, pulse, reset).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterPlayer.h"
#include "game/content/FeverContent.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/gestures/GestureVerdict.h"
#include "game/managers/FeverManager.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::FeverManager;

// Every broadcast of the fever, as text: "fever on", "fever off", "progress 0.25".
struct FeverJournal {
  std::vector<std::string> events;
  std::vector<Engine::Subscription> subscriptions;

  FeverJournal() {
    subscriptions.push_back(FeverManager::UpdateListeners.Subscribe(
        [this](bool i_On) { events.push_back(i_On ? "fever on" : "fever off"); }));
    subscriptions.push_back(
        FeverManager::ProgressUpdatedListeners.Subscribe([this](float i_Progress, bool i_On) {
          events.push_back("progress" + std::string(i_On ? " (fever) " : " ") +
                           std::to_string(i_Progress));
        }));
  }
  int Count(const std::string& i_Event) const {
    int n = 0;
    for (const std::string& e : events) n += e == i_Event ? 1 : 0;
    return n;
  }
};

class FeverTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    config->Settings.FeverProgress.NormalColor = Engine::Color::white();
    config->Settings.FeverProgress.FeverColor = Engine::Color::red();
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
    Engine::GameObject& object = world().CreateGameObject("Fever");
    fever = &object.AddComponent<FeverManager>();
    fever->SetFeverData({/*StepCount*/ 4, /*DelayToNextStep*/ 0.5f, /*VelocityAdd*/ -0.5f,
                         /*StepAdd*/ 0.05f});
    RunFrames(1);
  }

  // A verdict on a gesture of the player, `i_Seconds` after the previous one.
  void Gesture(bool i_Right, float i_Seconds) {
    const int frames = static_cast<int>(std::lround(i_Seconds / 0.05f));
    if (frames > 0) StepSeconds(i_Seconds / static_cast<float>(frames), frames);
    ZR::Game::Objects::GestureVerdict::Listeners.Raise(i_Right);
  }
  void QuickRun(int i_Count) {
    for (int i = 0; i < i_Count; ++i) Gesture(true, 0.2f);
  }

  FeverManager* fever = nullptr;
};

TEST_F(FeverTest, AQuickRunOfRightGesturesFillsTheBarStepByStepAndStartsTheFeverFull) {
  FeverJournal journal;
  QuickRun(3);
  EXPECT_FALSE(fever->IsFever());
  // Three of four quick steps, less what drained since the last.
  EXPECT_NEAR(fever->FeverProgress(), 0.75f, 0.01f);
  Gesture(true, 0.2f);
  EXPECT_TRUE(fever->IsFever());
  EXPECT_FLOAT_EQ(fever->FeverProgress(), 1.0f);
  ASSERT_GE(journal.events.size(), 2u);
  EXPECT_EQ(journal.events[journal.events.size() - 2], "fever on");
  EXPECT_EQ(journal.events.back(), "progress (fever) 1.000000");
  // Gestures during the fever neither feed it nor break it.
  Gesture(false, 0.0f);
  Gesture(true, 0.0f);
  EXPECT_TRUE(fever->IsFever());
  EXPECT_EQ(journal.Count("fever on"), 1);
}

TEST_F(FeverTest, SlowOrBrokenRunsDoNotStartTheFever) {
  FeverJournal journal;
  // Right gestures a second apart: each starts a run of its own, which drains away before the
  // next.
  for (int i = 0; i < 8; ++i) Gesture(true, 1.0f);
  EXPECT_FALSE(fever->IsFever());
  EXPECT_NEAR(fever->FeverProgress(), 0.25f, 1e-4f) << "one step of a run, never more";
  // Three quick ones, a wrong one, three quick ones: the run starts again.
  StepSeconds(0.5f, 2);
  QuickRun(3);
  Gesture(false, 0.2f);
  EXPECT_EQ(fever->FeverStepCount(), 0);
  QuickRun(3);
  EXPECT_FALSE(fever->IsFever());
  EXPECT_EQ(journal.Count("fever on"), 0);
}

TEST_F(FeverTest, TheFeverDrainsOverItsTimeAndEndsEmptyThenNothingMoves) {
  QuickRun(4);
  ASSERT_TRUE(fever->IsFever());
  FeverJournal journal;
  // 1 / 0.5 per second: two seconds of fever.
  StepSeconds(0.1f, 19);
  EXPECT_TRUE(fever->IsFever());
  StepSeconds(0.1f, 2);
  EXPECT_FALSE(fever->IsFever());
  EXPECT_EQ(fever->FeverProgress(), 0.0f);
  ASSERT_GE(journal.events.size(), 2u);
  EXPECT_EQ(journal.events[journal.events.size() - 2], "fever off");
  EXPECT_EQ(journal.events.back(), "progress 0.000000");
  const size_t settled = journal.events.size();
  StepSeconds(0.1f, 30);
  EXPECT_EQ(journal.events.size(), settled) << "empty: no further events";

  // Outside the fever a partial bar drains to exactly 0 and stays.
  QuickRun(1);
  StepSeconds(0.1f, 10);
  EXPECT_EQ(fever->FeverProgress(), 0.0f);
  const size_t drained = journal.events.size();
  StepSeconds(0.1f, 10);
  EXPECT_EQ(journal.events.size(), drained);
}

TEST_F(FeverTest, ThePlayersOutcomeEndsTheFeverAndAGameResetEmptiesItSilently) {
  Engine::GameObject& body = world().CreateGameObject("Player");
  auto& player = body.AddComponent<ZR::Game::Characters::CharacterPlayer>();
  RunFrames(1);
  QuickRun(4);
  ASSERT_TRUE(fever->IsFever());
  FeverJournal journal;
  player.SetState(ZR::Game::Characters::CharacterBase::eState::Victory);
  EXPECT_FALSE(fever->IsFever());
  EXPECT_EQ(journal.Count("fever off"), 1);

  QuickRun(3);
  ASSERT_GT(fever->FeverProgress(), 0.5f);
  const size_t before = journal.events.size();
  ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
  EXPECT_EQ(fever->FeverProgress(), 0.0f);
  EXPECT_EQ(fever->FeverStepCount(), 0);
  EXPECT_EQ(journal.events.size(), before) << "a reset broadcasts nothing";
}

TEST_F(FeverTest, TheBarFillsTurnsToTheFeverColourAndPulsesThenResets) {
  Engine::GameObject& screen = world().CreateGameObject("GameScreen");
  const ZR::Game::Content::FeverBarData look;
  const auto handles =
      ZR::Game::Content::FeverContent(look).Build(world(), &screen.transform(), {});
  ASSERT_TRUE(handles.Bar);
  Engine::Image* fill =
      handles.Bar->gameObject().transform().GetChild(0)->gameObject().GetComponent<Engine::Image>();
  ASSERT_NE(fill, nullptr);
  Engine::Transform& root = handles.Bar->transform();
  // The scene's own manager answers now: the fixture's is put aside.
  fever->gameObject().SetActive(false);
  FeverManager& manager = *handles.Manager;
  manager.SetFeverData({4, 0.5f, -0.5f, 0.05f});
  RunFrames(1);
  EXPECT_EQ(fill->fillAmount(), 0.0f);

  QuickRun(2);
  StepSeconds(0.05f, 3);
  EXPECT_NEAR(fill->fillAmount(), manager.FeverProgress(), 0.05f) << "the fill follows";
  QuickRun(2);
  ASSERT_TRUE(manager.IsFever());
  StepSeconds(0.15f);
  EXPECT_EQ(fill->color(), Engine::Color::red());
  EXPECT_NEAR(fill->fillAmount(), 1.0f, 0.1f);
  float largest = 1.0f;
  for (int i = 0; i < 60; ++i) {
    StepSeconds(1.0f / 60.0f);
    largest = std::max(largest, root.localScale().x);
  }
  EXPECT_NEAR(largest, look.Pulse.Scale, 0.02f) << "pulsing up to its scale";

  ZandrelSDKSlim::GameManagerBase::OnGameReset.Raise();
  StepSeconds(0.5f);
  EXPECT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_EQ(fill->color(), Engine::Color::white());
  EXPECT_EQ(root.localScale(), Engine::Vector3::one());
}

}  // namespace
