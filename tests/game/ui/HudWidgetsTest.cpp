// The round's widgets as a player meets them: the duration caption's precision and its guard
// against negative durations, the name field typed into and emptied, the race's bar moved only by
// the player's strides, the finished-versus-qualified counter, and the play, skip and show/hide
// buttons pressed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelperManager.h"
#include "game/characters/CharacterBase.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"
#include "game/minigames/running/Road.h"
#include "game/minigames/running/Step.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/hud/ButtonOnOff.h"
#include "game/ui/hud/ButtonPlay.h"
#include "game/ui/hud/ButtonSkip.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "game/ui/hud/LevelProgress.h"
#include "game/ui/hud/PlayerNameInput.h"
#include "game/ui/hud/QualifiedCountText.h"
#include "game/ui/hud/TweenDisabler.h"
#include "tests/game/support/FakeVideos.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZandrelSDKSlim::GameManagerBase;
using ZR::Game::Managers::StorageManager;
using namespace ZR::Game::UI;

// Exercises the round's widgets one at a time on plain objects instead of the built screens.
// Events reach them through listener lists raised by hand, through direct clicks and pointer
// calls, or through keys sent to the input device. Several tests add a widget to a hidden object,
// set its fields and only then show it, because the widget starts its work on being shown. Frames
// are run where a tween or typed input has to play out; a check with no frame before it demands an
// immediate effect.
class HudWidgetsTest : public GameTests::GameTestFixture {
 protected:
  Engine::Text& MakeText(const char* i_Name) {
    return world().CreateGameObject(i_Name).AddComponent<Engine::Text>();
  }
};

// Format is called without an object, so this test needs no fixture and no world.
TEST(HoursMinutesTimeTest, ShowsTheCoarsestUsefulPrecisionAndNeverANegativeCount) {
  struct Case {
    int seconds;
    const char* withUnits;
    const char* bare;
  };
  // The rows sit on both sides of each change of form: 59 and 60, where minutes appear, 659 and
  // 660, where seconds are dropped, and 3600, where hours appear. 3725 is 1 hour, 2 minutes and 5
  // seconds, and the 5 seconds are not shown. 90000 is 25 hours, which leaves 1 after a full day.
  // Without units the form is ambiguous: "01:00" stands for 60 seconds as well as for 3600.
  const Case cases[] = {
      {0, "0s", "0"},
      {45, "45s", "45"},
      {59, "59s", "59"},
      {60, "01m:00s", "01:00"},
      {600, "10m:00s", "10:00"},
      {659, "10m:59s", "10:59"},
      {660, "11m", "11"},
      {725, "12m", "12"},
      {3600, "01h:00m", "01:00"},
      {3725, "01h:02m", "01:02"},
      // A day or more: the hour of the day only, as the clock component reads it.
      {90000, "01h:00m", "01:00"},
      // A countdown run past its end shows nothing left, not "-5s".
      {-1, "0s", "0"},
      {-3725, "0s", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoursMinutesTime::Format(c.seconds, true), c.withUnits) << c.seconds;
    EXPECT_EQ(HoursMinutesTime::Format(c.seconds, false), c.bare) << c.seconds;
  }
}

TEST_F(HudWidgetsTest, TimeCaptionTakesTheTextOfItsOwnObject) {
  Engine::Text& text = MakeText("Time");
  auto& time = text.gameObject().AddComponent<HoursMinutesTime>();
  time.SetSeconds(3725);
  EXPECT_EQ(text.text(), "01h:02m");
  // Despite its name the flag removes only the unit letters; the caption is still written. SetText
  // below skips the formatting and shows its argument unchanged.
  time.m_UseText = false;
  time.SetSeconds(45);
  EXPECT_EQ(text.text(), "45");
  time.SetText("soon");
  EXPECT_EQ(text.text(), "soon");
}

TEST_F(HudWidgetsTest, NameIsStoredAsTypedAndAnEmptiedFieldShowsTheDefaultName) {
  CreateManagers();
  StorageManager::Instance().SetPlayerName("Ann");
  Engine::Text& label = MakeText("Label");
  Engine::GameObject& fieldObject = world().CreateGameObject("Field");
  fieldObject.AddComponent<Engine::Image>();
  auto& field = fieldObject.AddComponent<Engine::InputField>();
  auto& input = label.gameObject().AddComponent<PlayerNameInput>();
  input.m_Text = &label;
  input.m_Input = &field;
  // The widget was added to an object already active, before its text and field were assigned.
  // Hiding and showing it makes it start again with both in place, and only then does the stored
  // name appear.
  label.gameObject().SetActive(false);
  label.gameObject().SetActive(true);
  EXPECT_EQ(field.text(), "Ann");
  EXPECT_EQ(label.text(), "Ann");

  // Typed as a player types: each change is stored at once.
  field.ActivateInputField();
  Engine::InputDevice& device = Engine::Input::Of(world()).device();
  // Typing into the activated field appends to what is there, so "Ann" becomes "Anna".
  device.TypeText("a");
  RunFrames(2);
  EXPECT_EQ(StorageManager::Instance().PlayerName(), "Anna");
  EXPECT_EQ(label.text(), "Anna");
  // Four presses for the four letters of "Anna". Each release gets its own frame so that the next
  // press counts as a new one instead of a key still held.
  for (int i = 0; i < 4; ++i) {
    device.PressKey(Engine::KeyCode::Backspace);
    RunFrames(1);
    device.ReleaseKey(Engine::KeyCode::Backspace);
    RunFrames(1);
  }
  EXPECT_EQ(field.text(), "");
  // The fallback differs from the expected value, so a key that was never written fails here
  // instead of passing by accident.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(StorageManager::k_PlayerName, "unset"), "")
      << "the empty name is stored as typed";
  EXPECT_EQ(label.text(), PlayerNameInput::ShownName(""));
  EXPECT_EQ(PlayerNameInput::ShownName(""), "Player") << "the configured default name";

  // Shown again with the empty name stored: the label still reads the default.
  label.gameObject().SetActive(false);
  label.gameObject().SetActive(true);
  EXPECT_EQ(label.text(), "Player");

  // A name stored elsewhere reaches the label; once hidden, nothing is heard.
  StorageManager::Instance().SetPlayerName("Bo");
  EXPECT_EQ(label.text(), "Bo");
  label.gameObject().SetActive(false);
  StorageManager::Instance().SetPlayerName("Cy");
  // While hidden the link is cut in both directions: "Cy" in storage does not reach the label, and
  // this edit of the field does not overwrite "Cy" in storage.
  field.SetText("Dee");
  EXPECT_EQ(label.text(), "Bo");
  EXPECT_EQ(StorageManager::Instance().PlayerName(), "Cy");
}

// A runner for the bar: the player's or an opponent's.
class Runner final : public ZR::Game::Characters::CharacterBase {
 public:
  // Set by the test after the component is added; a runner left at false counts as an opponent.
  bool isMain = false;
  bool IsMainPlayer() const override { return isMain; }
};

TEST_F(HudWidgetsTest, RaceBarFollowsOnlyThePlayersStridesFillsOnAWinAndEmptiesOnReset) {
  Engine::GameObject& bar = world().CreateGameObject("Bar");
  auto& fill = bar.AddComponent<Engine::Image>();
  fill.SetType(Engine::Image::Type::Filled);
  // A leftover fill, so that the zero expected below can only come from the widget clearing it
  // when shown.
  fill.SetFillAmount(0.7f);
  // Hidden first, because the widget needs m_Progress assigned before it is enabled.
  bar.SetActive(false);
  auto& progress = bar.AddComponent<LevelProgress>();
  progress.m_Progress = &fill;
  bar.SetActive(true);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "empty as soon as it shows";

  Engine::GameObject& runners = world().CreateGameObject("Runners");
  auto& player = world().CreateGameObject("Player", &runners).AddComponent<Runner>();
  player.isMain = true;
  auto& opponent = world().CreateGameObject("Opponent", &runners).AddComponent<Runner>();
  auto& stone = world().CreateGameObject("Stone").AddComponent<ZR::Game::MiniGames::Step>();
  using ZR::Game::MiniGames::Road;

  // The stride index counts from zero, so the fill is (index + 1) / count: index 4 of 10 gives
  // 0.5.
  Road::StepListeners.Raise(player, stone, 4, 10);
  // Three frames are about 0.05 s, a third of the way through the ease. The ten that follow bring
  // the total past 0.15 s, so the exact value can be compared.
  RunFrames(3);
  EXPECT_LT(fill.fillAmount(), 0.5f) << "the fill eases in over 0.15 s";
  RunFrames(10);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f) << "the 5th stride of 10";
  // Index 9 of 10 would fill the bar completely, so an opponent's stride let through by mistake
  // would show clearly.
  Road::StepListeners.Raise(opponent, stone, 9, 10);
  RunFrames(12);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f) << "an opponent's stride does not move it";

  // A newer stride replaces a fill still under way.
  Road::StepListeners.Raise(player, stone, 5, 10);
  // The ease towards (5 + 1) / 10 = 0.6 is still running when the next stride asks for (7 + 1) /
  // 10 = 0.8. The later target must win, with the earlier tween no longer pulling the fill back.
  RunFrames(2);
  Road::StepListeners.Raise(player, stone, 7, 10);
  RunFrames(12);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.8f);

  // The listeners are static, so the win can be raised without a cycle manager in the world.
  // Twelve frames, about 0.2 s, let the fill ease from 0.8 to 1.
  ZR::Game::Managers::GameCycleManager::UpdateListeners.Raise(
      ZR::Game::Data::GameConstants::eGameCycleType::MiniGameWin);
  RunFrames(12);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
  // No frame runs between the event and the check, so the bar has to empty inside the handler. An
  // ease like the one used for strides would fail here.
  GameManagerBase::OnGameReset.Raise();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "at once";

  bar.SetActive(false);
  Road::StepListeners.Raise(player, stone, 9, 10);
  RunFrames(12);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "a hidden bar hears nothing";
}

TEST_F(HudWidgetsTest, QualifiedCounterShowsFinishedOverPlacesAndNeedsNoText) {
  Engine::Text& text = MakeText("Counter");
  // Kept hidden until m_Text is assigned, so that the counter's first refresh already has a text
  // to write to.
  text.gameObject().SetActive(false);
  auto& counter = text.gameObject().AddComponent<QualifiedCountText>();
  counter.m_Text = &text;
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text(), "") << "no round manager: nothing to show yet";
  ZR::Game::Managers::MiniGamesManager::FinishedCountUpdatedListeners.Raise(2, 5);
  EXPECT_EQ(text.text(), "2/5");

  // This counter is active and hears the event too, but its m_Text is never assigned. It has to
  // get through the call without a text, while the first counter still updates to "3/5".
  auto& bare = world().CreateGameObject("Bare").AddComponent<QualifiedCountText>();
  ZR::Game::Managers::MiniGamesManager::FinishedCountUpdatedListeners.Raise(3, 5);
  EXPECT_EQ(text.text(), "3/5");
  (void)bare;
}

TEST_F(HudWidgetsTest, PlayButtonStartsTheLevelOnItsPressOrOnTheTouchDown) {
  CreateManagers();
  int starts = 0;
  auto started = GameManagerBase::OnLevelStarted.Subscribe([&] { starts += 1; });
  Engine::PointerEventData pointer;

  Engine::GameObject& clickObject = world().CreateGameObject("PlayClick");
  clickObject.AddComponent<Engine::Image>();
  auto& clickButton = clickObject.AddComponent<Engine::Button>();
  clickObject.SetActive(false);
  // The type is left at its default here, which is the form that answers a click. The second
  // button gets its type while still hidden, before it is enabled.
  auto& click = clickObject.AddComponent<ButtonPlay>();
  clickObject.SetActive(true);
  click.OnPointerDown(pointer);
  EXPECT_EQ(starts, 0) << "a click button waits for the press";
  clickButton.Click();
  EXPECT_EQ(starts, 1);

  Engine::GameObject& downObject = world().CreateGameObject("PlayDown");
  downObject.AddComponent<Engine::Image>();
  auto& downButton = downObject.AddComponent<Engine::Button>();
  downObject.SetActive(false);
  auto& down = downObject.AddComponent<ButtonPlay>();
  down.m_Type = ButtonPlay::eType::Down;
  downObject.SetActive(true);
  downButton.Click();
  EXPECT_EQ(starts, 1) << "a touch-down button ignores the press";
  down.OnPointerDown(pointer);
  EXPECT_EQ(starts, 2);
  // OnPointerDown is called directly, with no event system in between to pass over a disabled
  // component, so the widget itself must check that it is enabled.
  down.SetEnabled(false);
  down.OnPointerDown(pointer);
  EXPECT_EQ(starts, 2);
}

TEST_F(HudWidgetsTest, SkipMovesOnOnlyForAVideoWatchedToTheEnd) {
  CreateManagers();
  auto videos = std::make_shared<GameTests::FakeVideos>();
  // The fake takes the place of the real video source: it records each placement asked for, and
  // the test decides through Close whether the video was watched to the end. It must be in place
  // before the first click.
  ZR::Game::Managers::AdsHelperManager::Instance().SetRewardVideoSource(videos);
  int resets = 0;
  auto reset = GameManagerBase::OnGameReset.Subscribe([&] { resets += 1; });
  StorageManager::Instance().SetCurrentLevel(4);
  Engine::GameObject& object = world().CreateGameObject("SkipLevel");
  object.AddComponent<Engine::Image>();
  auto& button = object.AddComponent<Engine::Button>();
  object.AddComponent<ButtonSkip>();

  button.Click();
  ASSERT_EQ(videos->placements, std::vector<std::string>{"SkipLevel"});
  videos->Close(false);
  // The reset after a full video may come some frames later, so time has to pass here before its
  // absence means anything.
  RunFrames(30);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 4);
  EXPECT_EQ(resets, 0);

  button.Click();
  // The level goes up within this call, before any frame runs, while the reset is waited for, up
  // to 120 frames.
  videos->Close(true);
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 5);
  ASSERT_TRUE(world().RunUntil([&] { return resets == 1; }, 120));

  videos->loaded = false;
  button.Click();
  // The two placements are those of the earlier clicks; this third click must add none.
  EXPECT_EQ(videos->placements.size(), 2u) << "no video ready: nothing is shown";
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), 5);
}

TEST_F(HudWidgetsTest, OnOffSwapsEveryListedObjectEvenAParentAndItsChild) {
  Engine::GameObject& object = world().CreateGameObject("Toggle");
  object.AddComponent<Engine::Image>();
  auto& button = object.AddComponent<Engine::Button>();
  auto& toggle = object.AddComponent<ButtonOnOff>();
  Engine::GameObject& panel = world().CreateGameObject("Panel");
  Engine::GameObject& inner = world().CreateGameObject("Inner", &panel);
  inner.SetActive(false);
  Engine::GameObject& opener = world().CreateGameObject("Opener");
  // Each object's own flag is flipped, which is why activeSelf is checked: Inner turns on although
  // Panel above it is off. From on, off, on the first click gives off, on, off, and the second
  // click restores the start. The null entry must be skipped.
  toggle.m_Objects = {&panel, &inner, &opener, nullptr};
  button.Click();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(inner.activeSelf());
  EXPECT_FALSE(opener.activeSelf());
  button.Click();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(inner.activeSelf());
  EXPECT_TRUE(opener.activeSelf());
}

TEST_F(HudWidgetsTest, HidingAnElementFinishesItsTweensInsteadOfFreezingThem) {
  Engine::GameObject& element = world().CreateGameObject("Element");
  element.AddComponent<TweenDisabler>();
  Engine::Tweening::ScaleTo(element.transform(), 2.0f, 1.0f);
  // Twelve frames are about 0.2 s of a tween lasting 1 s, so the scale is still short of its
  // target when the element is hidden.
  RunFrames(12);
  ASSERT_LT(element.transform().localScale().x, 2.0f);
  // Hiding must complete the tween, not merely stop it: the scale jumps to its end value of 2
  // within this call. If it only stopped, the element would come back at a size partway through.
  element.SetActive(false);
  EXPECT_FLOAT_EQ(element.transform().localScale().x, 2.0f);
  element.SetActive(true);
  RunFrames(30);
  EXPECT_FLOAT_EQ(element.transform().localScale().x, 2.0f) << "nothing left running";
}

}  // namespace
