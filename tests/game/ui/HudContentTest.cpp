// The widgets as the shipped settings place them on the welcome screen: the level and the name
// shown, and the music, sound and vibration switches pressed where they stand, each flipping its
// stored switch without starting the lobby search, which a press beside them still starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/content/ScreensContent.h"
#include "game/core/SoundManager.h"
#include "game/core/StorageManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/buttons/ButtonMusic.h"
#include "game/ui/buttons/ButtonSound.h"
#include "game/ui/buttons/ButtonVibration.h"
#include "game/ui/hud/LevelText.h"
#include "game/ui/hud/PlayerNameInput.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Content::ScreensContent;
using ZR::Game::Content::ScreensHandles;
using ZR::Game::Managers::GameCycleManager;
using ZR::Game::Managers::StorageManager;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

// Builds the shipped screens under a canvas, lets the game cycle reach its welcome state and then
// drives the widgets through the input device, so that a press travels through the event system as
// a player's would. CentreOf finds the screen point of a widget, and the tap lambda presses and
// releases there. The managers come first, then the screens, then the game cycle, and thirty
// frames pass before anything is read. The last tap leaves the welcome state, so checks that need
// that state belong before it.
class HudContentTest : public GameTests::GameTestFixture {};

// Averages two diagonal corners, which gives the middle whatever the pivot or size: corners at
// (100, 40) and (180, 80) give (140, 60). The widget's object must carry a RectTransform, since
// the pointer is used unchecked.
Engine::Vector2 CentreOf(const Engine::Component& i_Widget) {
  const auto* rect = i_Widget.gameObject().GetComponent<Engine::RectTransform>();
  const auto corners = rect->GetWorldCorners();
  return (Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]) +
          Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2])) *
         0.5f;
}

TEST_F(HudContentTest, WelcomeScreenShowsLevelAndNameAndItsSwitchesWorkWhereTheyStand) {
  // The screen state is reached through static calls and belongs to no world, so it is reset
  // before the canvas is built on it.
  Engine::Screen::ResetForTests();
  CreateManagers();
  Engine::GameObject& soundObject = world().CreateGameObject("SoundManager");
  auto& sound = soundObject.AddComponent<ZR::Game::Managers::SoundManager>();
  sound.MusicSource = &world().CreateGameObject("Music").AddComponent<Engine::AudioSource>();
  world().CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  Engine::GameObject& canvas = world().CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  const ScreensHandles screens =
      ScreensContent::Build(canvas.transform(), ScreensContent::LoadData(Engine::Assets::Main()));
  auto& cycle = world().CreateGameObject("GameCycle").AddComponent<GameCycleManager>();
  RunFrames(30);
  ASSERT_EQ(cycle.GameCycleType(), eGameCycleType::LobbyWelcome);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();

  const auto& hud = screens.Hud;
  ASSERT_TRUE(hud.Level && hud.Name && hud.Music && hud.Sound && hud.Vibration);
  EXPECT_EQ(hud.Level->m_Text->text(), "LEVEL 1");
  EXPECT_EQ(hud.Name->m_Text->text(), "Player");
  EXPECT_EQ(hud.Name->m_Input->text(), "Player");

  Engine::InputDevice& pointer = Engine::Input::Of(world()).device();
  // Press and release each get a frame of their own; set within one frame, the pointer would never
  // be seen down.
  auto tap = [&](Engine::Vector2 i_At) {
    pointer.SetPointer(i_At, true);
    RunFrames(1);
    pointer.SetPointer(i_At, false);
    RunFrames(1);
  };
  StorageManager& storage = StorageManager::Instance();
  struct Switch {
    const char* name;
    const Engine::Component* button;
    std::function<bool()> isOn;
  };
  // Storage keeps music and sound as "muted" but vibration as "on", so the first two are negated
  // to make true mean switched on in each row.
  const Switch switches[] = {
      {"music", hud.Music.Get(), [&] { return !storage.IsMusicMuted(); }},
      {"sound", hud.Sound.Get(), [&] { return !storage.IsSFXMuted(); }},
      {"vibration", hud.Vibration.Get(), [&] { return storage.IsVibrationOn(); }},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    const bool before = s.isOn();
    // The first tap must flip the switch and the second must flip it back, so a button that can
    // only turn its switch one way fails, and the stored state is restored for the next row.
    tap(CentreOf(*s.button));
    EXPECT_EQ(s.isOn(), !before);
    tap(CentreOf(*s.button));
    EXPECT_EQ(s.isOn(), before);
  }
  EXPECT_EQ(cycle.GameCycleType(), eGameCycleType::LobbyWelcome)
      << "a switch's press does not start the tournament";

  // The level caption lets the press through to the start control beneath it.
  tap(CentreOf(*hud.Level));
  EXPECT_EQ(cycle.GameCycleType(), eGameCycleType::LobbySearch);
}

}  // namespace
