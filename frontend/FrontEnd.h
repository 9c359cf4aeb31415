// The front end the application drives: a window (or an offscreen surface) showing a world, with
// the player's mouse, touches and keys fed to the world's input. SDL and GL stay behind this
// class; its users see only engine types.
//
//   Frontend::FrontEnd frontEnd;
//   if (!frontEnd.Open({.offscreen = !Frontend::HasDisplay()})) fail(frontEnd.lastError());
//   frontEnd.Run(world);                      // real time until the window closes, or by hand:
//   while (frontEnd.PumpEvents(world)) { loop.Frame(); frontEnd.Render(world); frontEnd.Present();
//   } frontEnd.Screenshot("shot.png");           // the last rendered frame, any time after Render
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"
#include "frontend/RgbaImage.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowOptions.h"

union SDL_Event;

namespace Engine {
class World;
}

namespace Frontend {

class TextureCache;

class FrontEnd {
 public:
  FrontEnd();
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Opens the window and its GL context, builds the renderer and bakes the font atlases, and
  // sets Engine::Screen to the drawable's size and density. False with lastError() on failure.
  bool Open(const WindowOptions& options = {});
  void Close();
  bool isOpen() const;
  const std::string& lastError() const { return m_Error; }
  // The GL version, renderer and video driver in use.
  std::string description() const;

  // Hands every pending window event to the world's input; false once the window was closed
  // (or Engine::Application::Quit was called).
  bool PumpEvents(Engine::World& world);
  // One event, as PumpEvents would treat it (resizes, focus, pointer, keys).
  void HandleEvent(const SDL_Event& event, Engine::World& world);

  // Draws the world (scene, then its canvases) into the renderer's target.
  void Render(Engine::World& world);
  // Shows the last rendered frame in the window.
  void Present();
  // Waits until the GPU has finished the frames asked for (for measuring).
  void Finish();
  // The last rendered frame as pixels (top row first), or written as a PNG.
  RgbaImage ReadPixels() const;
  bool Screenshot(const std::string& path) const;

  // Runs the world in real time at its target frame rate until the window closes: events,
  // one world step, then the frame drawn and shown within the rest of the frame's budget.
  void Run(Engine::World& world);

  // What the last Render drew of the canvases (graphics, draw calls).
  UiRenderer::Stats uiStats() const;

  bool paused() const { return m_Paused; }
  Engine::Vector2Int drawableSize() const;
  TextureCache& textures();

 private:
  struct Impl;
  void SyncScreen();
  void SetPaused(bool paused);

  std::unique_ptr<Impl> m_Impl;
  std::string m_Error;
  bool m_Paused = false;
  bool m_CloseRequested = false;
};

}  // namespace Frontend
