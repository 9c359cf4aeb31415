// The front end's frame: events to input, the scene and the canvases into the render target, the
// target to the window. Window geometry reaches Engine::Screen on opening and on every resize, so
// cameras and canvas scalers follow the window.
#include "frontend/FrontEnd.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RealTimeLoop.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "frontend/FontAtlas.h"
#include "frontend/GlHeaders.h"
#include "frontend/GlWindow.h"
#include "frontend/InputBridge.h"
#include "frontend/Png.h"
#include "frontend/RenderTarget.h"
#include "frontend/SceneRenderer.h"
#include "frontend/TextureCache.h"
#include "frontend/UiRenderer.h"

namespace Frontend {

struct FrontEnd::Impl {
  WindowOptions options;
  GlWindow window;
  RenderTarget target;
  TextureCache textures;
  SceneRenderer scene;
  UiRenderer ui;
  InputBridge input;
  bool ready = false;
  bool rendered = false;
};

FrontEnd::FrontEnd() : m_Impl(std::make_unique<Impl>()) {}

FrontEnd::~FrontEnd() { Close(); }

bool FrontEnd::Open(const WindowOptions& options) {
  Close();
  m_Error.clear();
  m_CloseRequested = false;
  Impl& impl = *m_Impl;
  impl.options = options;
  if (!impl.window.Open(options, m_Error)) return false;
  std::string error;
  if (!impl.scene.Init(error)) {
    m_Error = "the scene renderer cannot start: " + error;
    Close();
    return false;
  }
  const std::string fonts =
      options.fontFolder.empty() ? FontAtlas::SystemFolder() : options.fontFolder;
  const std::shared_ptr<const FontAtlas> regular =
      FontAtlas::Load(fonts + "/DejaVuSans.ttf", error);
  const std::shared_ptr<const FontAtlas> bold =
      regular ? FontAtlas::Load(fonts + "/DejaVuSans-Bold.ttf", error) : nullptr;
  if (!regular || !bold || !impl.ui.Init(regular, bold, error)) {
    m_Error = "the canvas renderer cannot start: " + error;
    Close();
    return false;
  }
  impl.textures.SetSearchFolder(options.textureFolder);
  SyncScreen();
  if (!impl.target.Ensure(impl.window.drawableSize().x, impl.window.drawableSize().y,
                          options.msaaSamples)) {
    m_Error = "the render target cannot be created on " + impl.window.description();
    Close();
    return false;
  }
  impl.ready = true;
  Engine::Log::Info("front end: " + impl.window.description());
  return true;
}

void FrontEnd::Close() {
  Impl& impl = *m_Impl;
  if (impl.window.isOpen()) {
    impl.window.MakeCurrent();
    // GL objects go while their context is still current.
    impl.scene.Release();
    impl.ui.Release();
    impl.textures.Release();
    impl.target.Release();
  }
  impl.window.Close();
  impl.ready = false;
  impl.rendered = false;
  m_Paused = false;
}

bool FrontEnd::isOpen() const { return m_Impl->ready; }

std::string FrontEnd::description() const { return m_Impl->window.description(); }

Engine::Vector2Int FrontEnd::drawableSize() const { return m_Impl->window.drawableSize(); }

UiRenderer::Stats FrontEnd::uiStats() const { return m_Impl->ui.stats(); }

TextureCache& FrontEnd::textures() { return m_Impl->textures; }

void FrontEnd::SyncScreen() {
  Impl& impl = *m_Impl;
  const Engine::Vector2Int pixels = impl.window.drawableSize();
  const Engine::Vector2Int points = impl.window.windowSize();
  Engine::Screen::SetResolution(pixels.x, pixels.y);
  const float dpi = impl.window.displayDpi();
  // The display's density per drawable pixel; unknown (offscreen) keeps the phone default.
  const float density =
      points.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points.x) : 1.0f;
  Engine::Screen::SetDpi(dpi > 0.0f ? dpi * density : Engine::Screen::kDefaultDpi);
  impl.input.SetGeometry(points, pixels);
}

void FrontEnd::SetPaused(bool paused) {
  if (paused == m_Paused) return;
  m_Paused = paused;
  Engine::Application::pauseChanged.Raise(paused);
}

void FrontEnd::HandleEvent(const SDL_Event& event, Engine::World& world) {
  Impl& impl = *m_Impl;
  Engine::InputDevice& device = Engine::Input::Of(world).device();
  switch (event.type) {
    case SDL_QUIT:
      m_CloseRequested = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      device.ReleaseAll();
      impl.input.Reset();
      SetPaused(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          m_CloseRequested = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Whatever is held now will be released where this window cannot hear it.
          device.ReleaseAll();
          impl.input.Reset();
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          SyncScreen();
          break;
        default:
          break;
      }
      return;
    default:
      impl.input.Handle(event, device);
      return;
  }
}

bool FrontEnd::PumpEvents(Engine::World& world) {
  if (!isOpen()) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event, world);
  return !m_CloseRequested && !Engine::Application::isQuitting();
}

void FrontEnd::Render(Engine::World& world) {
  if (!isOpen()) return;
  Impl& impl = *m_Impl;
  impl.window.MakeCurrent();
  const Engine::Vector2Int size = impl.window.drawableSize();
  if (!impl.target.Ensure(size.x, size.y, impl.options.msaaSamples)) return;
  impl.target.BindForDrawing();
  impl.scene.Draw(world, impl.target.width(), impl.target.height(), impl.textures);
  impl.ui.Draw(world, impl.target.width(), impl.target.height(), impl.textures);
  impl.target.Resolve();
  impl.rendered = true;
}

void FrontEnd::Present() {
  if (!isOpen() || !m_Impl->rendered) return;
  m_Impl->window.MakeCurrent();
  const Engine::Vector2Int size = m_Impl->window.drawableSize();
  m_Impl->target.BlitToWindow(size.x, size.y);
  m_Impl->window.Swap();
}

void FrontEnd::Finish() {
  if (!isOpen()) return;
  m_Impl->window.MakeCurrent();
  glFinish();
}

RgbaImage FrontEnd::ReadPixels() const {
  if (!isOpen() || !m_Impl->rendered) return {};
  m_Impl->window.MakeCurrent();
  return m_Impl->target.Read();
}

bool FrontEnd::Screenshot(const std::string& path) const {
  if (!isOpen() || !m_Impl->rendered) {
    Engine::Log::Error("screenshot " + path + ": nothing has been rendered yet");
    return false;
  }
  return WritePng(path, ReadPixels());
}

void FrontEnd::Run(Engine::World& world) {
  if (!isOpen()) return;
  // The loop waits out the rest of each frame's budget; drawing and showing the frame is the
  // first part of that wait, so the frame rate holds with the drawing counted in. A step that
  // overran its budget gets no wait, and its frame is drawn before the next step instead.
  bool stepped = false;
  bool drawn = false;
  const auto drawThenWait = [&](double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Render(world);
    Present();
    drawn = true;
    std::this_thread::sleep_until(deadline);
  };
  std::optional<Engine::RealTimeLoop> loop;
  while (PumpEvents(world)) {
    if (m_Paused) {
      // The game stands still while the window is in the background; its last frame stays
      // shown. The loop starts afresh on return, so the time away is not played as one frame.
      loop.reset();
      stepped = false;
      Present();
      std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / world.targetFrameRate()));
      continue;
    }
    if (!loop) loop.emplace(world, Engine::RealTimeLoop::Clock{}, drawThenWait);
    if (stepped && !drawn) {
      Render(world);
      Present();
    }
    stepped = true;
    drawn = false;
    loop->Frame();
  }
}

}  // namespace Frontend
