// Window events through SDL's own queue reach the world as the player meant them: the mouse and
// the first finger as the pointer (y flipped to grow upward), per-frame button and key states, a
// click on a button, focus loss as the application's pause with everything held let go, and the
// window's close.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/InputBridge.h"
#include "tests/frontend/OffscreenFrontEnd.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector2;

// Queues one button event in window pixels, where y counts down from the top row; the world sees
// nothing of it until Frame() pumps the queue. The helper returns void because ASSERT_EQ needs
// that, and a failed push leaves this helper, not the calling test.
void PushMouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The position is absolute and the relative fields stay 0, so a mouse delta the tests read has to
// come from the change in position.
void PushMouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = SDL_BUTTON_LMASK;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Finger positions are fractions of the window from its top left corner, not pixels. The touch
// device is always 1, so fingers differ by their id alone.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The key travels in keysym.sym; the scancode stays 0, so the mapping cannot depend on it.
void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The window id is left at 0, which SDL gives to no real window.
void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class WindowInputTest : public FrontendTest::OffscreenFrontEnd {
 protected:
  void SetUp() override {
    // The base goes first, as it fails the test when no front end could be opened. SDL's queue
    // belongs to the process, so events left by an earlier test are then dropped before they can
    // count as this test's input.
    FrontendTest::OffscreenFrontEnd::SetUp();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // One frame as the application runs it: pending events, then a world step.
  bool Frame() {
    // Pumping comes before the step so that the step already sees this frame's input. The step
    // runs even when the pump reports the end, and the tests read button states after it, so a
    // press or release must stay readable until the next Frame().
    const bool open = frontEnd().PumpEvents(world);
    world.Step(1.0f / 60.0f);
    return open;
  }
  Input& input() { return Input::Of(world); }
  // New for each test, unlike the shared front end, so buttons held in one test do not carry into
  // the next.
  Engine::World world;
};

TEST_F(WindowInputTest, MouseStrokeReachesThePointerWithYUpAndPerFrameButtonStates) {
  PushMouseButton(100, 200, true);
  ASSERT_TRUE(Frame());
  // The window is 1280 rows high, so row 200 from the top becomes 1280 - 1 - 200 = 1079.
  EXPECT_EQ(input().mousePosition(), (Vector2{100.0f, 1079.0f}));
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));

  PushMouseMotion(150, 300);
  PushMouseMotion(180, 400);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(input().mousePosition(), (Vector2{180.0f, 879.0f})) << "the latest motion counts";
  // The delta spans the whole frame, from (100, 1079) to (180, 879), not just the last motion's
  // (30, -100).
  EXPECT_EQ(input().mouseDelta(), (Vector2{80.0f, -200.0f}));
  EXPECT_FALSE(input().GetMouseButtonDown(0)) << "pressed holds for one frame only";
  EXPECT_TRUE(input().GetMouseButton(0));

  PushMouseButton(180, 400, false);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  // A frame without new events is enough to end the released state.
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(input().GetMouseButtonUp(0));

  // A tap that begins and ends between two frames is still seen.
  PushMouseButton(10, 1279, true);
  PushMouseButton(10, 1279, false);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), (Vector2{10.0f, 0.0f})) << "the bottom row is y = 0";

  // The right button is button 1 and leaves the primary pointer alone.
  PushMouseButton(20, 20, true, SDL_BUTTON_RIGHT);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetMouseButtonDown(1));
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(WindowInputTest, TheFirstFingerIsThePointerOthersAreIgnored) {
  // 0.25 * 720 = 180 across and (1 - 0.75) * 1280 = 320 up. Being fractions, these flip without
  // the 1 that pixel rows subtract.
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition(), (Vector2{180.0f, 320.0f}));
  EXPECT_EQ(input().touchCount(), 1);

  // The second finger moves before the first and lifts after it, so if its events counted, the
  // lift would release the button.
  PushFinger(SDL_FINGERMOTION, 8, 0.9f, 0.2f);
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 8, 0.9f, 0.2f);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(input().mousePosition(), (Vector2{360.0f, 640.0f}));
  EXPECT_TRUE(input().GetMouseButton(0)) << "the second finger's lift is not the pointer's";

  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  // The lifted finger's touch is still readable in the frame that ends it.
  EXPECT_EQ(input().GetTouch(0).phase, Engine::TouchPhase::Ended);
}

TEST_F(WindowInputTest, KeysReachTheirEngineNames) {
  PushKey(SDLK_SPACE, true);
  PushKey(SDLK_a, true);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input().GetKeyDown(KeyCode::A));

  // No key-up comes before this, so the key is still held from the first frame.
  PushKey(SDLK_SPACE, true, /*repeat=*/true);
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Space)) << "a held key's repeats are not presses";
  EXPECT_TRUE(input().GetKey(KeyCode::Space));

  PushKey(SDLK_SPACE, false);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Space));

  // Several SDL keys may share one engine key, and a key without a counterpart gives None. MapKey
  // is called directly, without the event queue.
  const struct {
    SDL_Keycode sdl;
    KeyCode key;
  } table[] = {{SDLK_z, KeyCode::Z},
               {SDLK_0, KeyCode::Alpha0},
               {SDLK_9, KeyCode::Alpha9},
               {SDLK_RETURN, KeyCode::Return},
               {SDLK_KP_ENTER, KeyCode::Return},
               {SDLK_ESCAPE, KeyCode::Escape},
               {SDLK_AC_BACK, KeyCode::Escape},
               {SDLK_LEFT, KeyCode::LeftArrow},
               {SDLK_RSHIFT, KeyCode::RightShift},
               {SDLK_F5, KeyCode::None}};
  for (const auto& row : table) {
    EXPECT_EQ(Frontend::InputBridge::MapKey(row.sdl), row.key) << SDL_GetKeyName(row.sdl);
  }
}

TEST_F(WindowInputTest, AButtonUnderTheStrokeGetsItsClick) {
  world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  Engine::GameObject& canvas = world.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  Engine::GameObject& buttonObject = world.CreateGameObject("Play", &canvas);
  auto& rect = Engine::RectTransform::Ensure(buttonObject);
  // The offset counts from the screen's centre (360, 640), which puts the button's centre at (360,
  // 940).
  rect.SetSizeDelta({200.0f, 100.0f});
  rect.SetAnchoredPosition({0.0f, 300.0f});  // x 260..460, y 890..990 from the bottom
  buttonObject.AddComponent<Engine::Image>();
  auto& button = buttonObject.AddComponent<Engine::Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  ASSERT_TRUE(Frame());

  // Pressed and released on the button: SDL y 340 from the top is y 939 from the bottom.
  PushMouseMotion(300, 340);
  PushMouseButton(300, 340, true);
  ASSERT_TRUE(Frame());
  // The pointer moves while pressed but stays on the button, at y 1279 - 350 = 929, so the release
  // still makes a click.
  PushMouseMotion(320, 350);
  ASSERT_TRUE(Frame());
  PushMouseButton(320, 350, false);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(clicks, 1);

  // SDL y 940 is y 339 from the bottom, far below the button (unflipped it would be on it).
  PushMouseButton(300, 940, true);
  ASSERT_TRUE(Frame());
  PushMouseButton(300, 940, false);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, FocusLossPausesAndLetsGoOfWhatIsHeld) {
  // Declared before the subscription, whose callback holds it by reference, so it is destroyed
  // after it.
  std::vector<bool> pauses;
  auto subscription =
      Engine::Application::pauseChanged.Subscribe([&](bool paused) { pauses.push_back(paused); });
  PushMouseButton(50, 50, true);
  PushKey(SDLK_LSHIFT, true);
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(input().GetMouseButton(0));

  // Both events arrive in one pump and both mean a pause, yet the list must gain one entry. No
  // button or key release is queued, so the releases checked below come from the focus loss
  // itself.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(pauses, (std::vector<bool>{true})) << "one notification per change";
  EXPECT_TRUE(frontEnd().paused());
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetKey(KeyCode::LeftShift));

  // Regaining focus is enough to resume, without a restore event for the earlier minimise.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(frontEnd().paused());
}

TEST_F(WindowInputTest, ClosingTheWindowOrQuittingEndsThePump) {
  // A separate front end, since closing the shared one would take it from the suite's other tests.
  Frontend::FrontEnd own;
  Frontend::WindowOptions options;
  options.offscreen = true;
  options.msaaSamples = 0;
  ASSERT_TRUE(own.Open(options)) << own.lastError();
  ASSERT_TRUE(own.PumpEvents(world));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The pump below takes this event off the process-wide queue, so the shared front end's later
  // pump can still return true.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(own.PumpEvents(world));
  own.Close();
  EXPECT_FALSE(own.PumpEvents(world)) << "a closed front end has no window to pump";

  // The shared front end still draws after another one came and went.
  frontEnd().Render(world);
  EXPECT_FALSE(frontEnd().ReadPixels().empty());

  ASSERT_TRUE(frontEnd().PumpEvents(world));
  // This quit comes from the program and pushes no SDL event here, but it must end the pump as
  // well.
  Engine::Application::Quit();
  EXPECT_FALSE(frontEnd().PumpEvents(world));
}

}  // namespace
