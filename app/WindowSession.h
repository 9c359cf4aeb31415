// The game in a window: the session's scene shown by the front end in real time at 60 Hz, played
// by the person at the screen with the mouse or a finger (or watched, with the demo player), the
// game standing still while the window is in the background, the commentary on the console when
// asked. It runs until the window is closed.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/SessionWorld.h"
#include "frontend/AudioOutput.h"
#include "frontend/FrontEnd.h"
#include "frontend/Haptics.h"
#include "frontend/WindowOptions.h"

namespace GlyphGauntlet {

struct WindowSessionOptions {
  SessionOptions Session;
  // The demo player plays instead of the person at the screen.
  bool Demo = false;
  Frontend::WindowOptions Window;
};

class WindowSession final {
 public:
  // Opens the window, then builds the session in it. Throws Engine::AssetError for a bad asset;
  // a window that cannot open leaves isOpen() false with the reason in openError().
  explicit WindowSession(const WindowSessionOptions& i_Options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  bool isOpen() const { return m_Session != nullptr; }
  const std::string& openError() const { return m_OpenError; }

  // Real time until the window is closed (or the application quits).
  void Run();

  Engine::World& world() { return m_Session->world(); }
  const ZR::Game::Content::GameScene::Handles& handles() const { return m_Session->handles(); }
  Frontend::FrontEnd& frontEnd() { return m_FrontEnd; }

 private:
  Frontend::FrontEnd m_FrontEnd;
  std::string m_OpenError;
  std::unique_ptr<SessionWorld> m_Session;
  // Sound and vibration where the machine has them; silent with one log line where it does not.
  Frontend::AudioOutput m_Audio;
  Frontend::Haptics m_Haptics;
};

// The windowed game: exit code 0 once the window is closed, 1 when no window can open, 2 for a
// bad asset (the messages on `err`).
int RunWindow(const WindowSessionOptions& i_Options, std::ostream& out, std::ostream& err);

}  // namespace GlyphGauntlet
