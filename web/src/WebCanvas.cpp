// The canvas's context, drawing and events. The element's CSS size decides the layout; its
// drawing buffer is that size times the device's pixel ratio, so a phone's screen is drawn at its
// own resolution. Pointer events answer "handled", which keeps the browser from scrolling or
// zooming the page under a stroke.
#include "web/src/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "frontend/FontAtlas.h"
#include "frontend/GlHeaders.h"
#include "frontend/RenderTarget.h"
#include "frontend/SceneRenderer.h"
#include "frontend/TextureCache.h"
#include "frontend/UiRenderer.h"

namespace Web {

namespace {
// CSS pixels are about 1/160 inch on phones, whatever their pixel ratio.
constexpr float kCssPixelsPerInch = 160.0f;
// Multisampling of the scene: smooth edges at a fill cost a phone's GPU carries.
constexpr int kSamples = 4;
}  // namespace

// Holds what lives on the GPU behind the header. A context of 0 means there is none, and both the
// destructor and Render test for that; rendered turns true after the first complete frame and lets
// ReadPixels answer.
struct WebCanvas::Impl {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  Frontend::RenderTarget target;
  Frontend::TextureCache textures;
  Frontend::SceneRenderer scene;
  Frontend::UiRenderer ui;
  std::string description;
  bool rendered = false;
};

// The html5 callbacks, which reach the canvas through their user data.
struct WebCanvas::Callbacks {
  static EM_BOOL Resize(int, const EmscriptenUiEvent*, void* i_Canvas) {
    // The event's own sizes are not used; SyncSize measures the element again.
    static_cast<WebCanvas*>(i_Canvas)->SyncSize();
    return EM_FALSE;
  }

  // Start, move, end and cancel all come here. m_Finger holds the identifier of the finger acting
  // as pointer, or -1 for none. If finger 0 is down and finger 1 joins, finger 1 is skipped; after
  // finger 0 lifts, finger 1 still does not match and has to touch down anew.
  static EM_BOOL Touch(int i_Type, const EmscriptenTouchEvent* i_Event, void* i_Canvas) {
    auto& self = *static_cast<WebCanvas*>(i_Canvas);
    if (self.m_Device == nullptr) return EM_TRUE;
    for (int i = 0; i < i_Event->numTouches; ++i) {
      const EmscriptenTouchPoint& touch = i_Event->touches[i];
      // The event also lists fingers that did not change, and handling those would repeat old
      // positions.
      if (!touch.isChanged) continue;
      const Engine::Vector2 at =
          ToScreen(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY),
                   self.m_Css, self.m_Drawable);
      // Only the first finger down is the pointer; others are ignored until it lifts.
      if (i_Type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (self.m_Finger >= 0) continue;
        self.m_Finger = touch.identifier;
        self.m_Device->SetPointer(at, true);
      } else if (touch.identifier == self.m_Finger) {
        const bool lifted =
            i_Type == EMSCRIPTEN_EVENT_TOUCHEND || i_Type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        // A move keeps the pointer pressed at its new place; an end or a cancel releases it at the
        // last one.
        self.m_Device->SetPointer(at, !lifted);
        if (lifted) self.m_Finger = -1;
      }
    }
    return EM_TRUE;
  }

  static EM_BOOL Mouse(int i_Type, const EmscriptenMouseEvent* i_Event, void* i_Canvas) {
    auto& self = *static_cast<WebCanvas*>(i_Canvas);
    // While a finger holds the pointer, mouse events are swallowed so the two cannot fight over
    // its position.
    if (self.m_Device == nullptr || self.m_Finger >= 0) return EM_TRUE;
    const Engine::Vector2 at =
        ToScreen(static_cast<double>(i_Event->targetX), static_cast<double>(i_Event->targetY),
                 self.m_Css, self.m_Drawable);
    switch (i_Type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        // Buttons other than the primary one are left to the browser.
        if (i_Event->button != 0) return EM_FALSE;
        self.m_MouseDown = true;
        self.m_Device->SetPointer(at, true);
        break;
      case EMSCRIPTEN_EVENT_MOUSEUP:
      // Leaving the canvas ends the press like a button release, because the release is listened
      // for on the canvas alone and would not arrive from outside it.
      case EMSCRIPTEN_EVENT_MOUSELEAVE:
        if (!self.m_MouseDown) return EM_FALSE;
        self.m_MouseDown = false;
        self.m_Device->SetPointer(at, false);
        break;
      default:
        // A move with the button held is a drag; without it only the position changes and no press
        // is reported.
        if (self.m_MouseDown) {
          self.m_Device->SetPointer(at, true);
        } else {
          self.m_Device->MovePointer(at);
        }
        break;
    }
    return EM_TRUE;
  }
};

WebCanvas::WebCanvas() : m_Impl(std::make_unique<Impl>()) {}

// The GL objects belong to this context, so it is made current and they are released before it is
// destroyed.
WebCanvas::~WebCanvas() {
  if (m_Impl->context > 0) {
    emscripten_webgl_make_context_current(m_Impl->context);
    m_Impl->scene.Release();
    m_Impl->ui.Release();
    m_Impl->textures.Release();
    m_Impl->target.Release();
    emscripten_webgl_destroy_context(m_Impl->context);
  }
}

// Creates the context first, since the renderers need it current to start, then the scene
// renderer, the fonts and the canvas renderer. Each failure leaves its reason in m_Error and
// returns false; callbacks are registered only once everything has succeeded.
bool WebCanvas::Open(const std::string& i_Selector, const std::string& i_FontFolder) {
  m_Selector = i_Selector;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  // Major version 2 asks for WebGL2, and there is no fallback to version 1.
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  // The scene is drawn into the renderer's own target; the canvas only receives the result.
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  m_Impl->context = emscripten_webgl_create_context(m_Selector.c_str(), &attributes);
  if (m_Impl->context <= 0) {
    m_Error = "this browser gives the page no WebGL2 context";
    // Failure can be reported as a negative handle; storing 0 keeps the one "no context" value the
    // other methods test for.
    m_Impl->context = 0;
    return false;
  }
  emscripten_webgl_make_context_current(m_Impl->context);
  std::string error;
  if (!m_Impl->scene.Init(error)) {
    m_Error = "the scene renderer cannot start: " + error;
    return false;
  }
  const auto regular = Frontend::FontAtlas::Load(i_FontFolder + "/DejaVuSans.ttf", error);
  // The bold face is tried only if the regular one loaded, so error still describes the first
  // failure.
  const auto bold =
      regular ? Frontend::FontAtlas::Load(i_FontFolder + "/DejaVuSans-Bold.ttf", error) : nullptr;
  if (!regular || !bold || !m_Impl->ui.Init(regular, bold, error)) {
    m_Error = "the canvas renderer cannot start: " + error;
    return false;
  }
  const auto string = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  m_Impl->description = string(GL_VERSION) + " | " + string(GL_RENDERER);
  // Sizes must be known before the first event, as the callbacks convert positions with m_Css and
  // m_Drawable.
  SyncSize();
  const char* selector = m_Selector.c_str();
  // Resize events come from the window, not from the element. Every callback receives this
  // object's address, so it must not move while events can arrive.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                 &Callbacks::Resize);
  emscripten_set_touchstart_callback(selector, this, EM_FALSE, &Callbacks::Touch);
  emscripten_set_touchmove_callback(selector, this, EM_FALSE, &Callbacks::Touch);
  emscripten_set_touchend_callback(selector, this, EM_FALSE, &Callbacks::Touch);
  emscripten_set_touchcancel_callback(selector, this, EM_FALSE, &Callbacks::Touch);
  emscripten_set_mousedown_callback(selector, this, EM_FALSE, &Callbacks::Mouse);
  emscripten_set_mousemove_callback(selector, this, EM_FALSE, &Callbacks::Mouse);
  emscripten_set_mouseup_callback(selector, this, EM_FALSE, &Callbacks::Mouse);
  emscripten_set_mouseleave_callback(selector, this, EM_FALSE, &Callbacks::Mouse);
  return true;
}

std::string WebCanvas::description() const { return m_Impl->description; }

// Until this is called, touch and mouse events are consumed without effect. The device is only
// borrowed from the world.
void WebCanvas::Attach(Engine::World& i_World) { m_Device = &Engine::Input::Of(i_World).device(); }

// Brings the drawing buffer, Screen's resolution and its density in line with the element's
// current size. An element of 390 by 844 CSS pixels at ratio 3 gets a buffer of 1170 by 2532 and a
// density of 480.
void WebCanvas::SyncSize() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(m_Selector.c_str(), &cssWidth, &cssHeight);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
  // At least 1 in each direction, even for a hidden element, because ToScreen divides by these.
  m_Css = {std::max(1, static_cast<int>(std::lround(cssWidth))),
           std::max(1, static_cast<int>(std::lround(cssHeight)))};
  m_Drawable = {std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
  emscripten_set_canvas_element_size(m_Selector.c_str(), m_Drawable.x, m_Drawable.y);
  Engine::Screen::SetResolution(m_Drawable.x, m_Drawable.y);
  Engine::Screen::SetDpi(kCssPixelsPerInch * static_cast<float>(ratio));
}

// Scales from CSS pixels to buffer pixels and turns y upward. With 390 by 844 CSS pixels and a
// buffer of 1170 by 2532, the point (100, 0) becomes (300, 2529), and y = 843 in the bottom row
// becomes 0.
Engine::Vector2 WebCanvas::ToScreen(double i_CssX, double i_CssY, Engine::Vector2Int i_Css,
                                    Engine::Vector2Int i_Drawable) {
  const double sx = static_cast<double>(i_Drawable.x) / static_cast<double>(i_Css.x);
  const double sy = static_cast<double>(i_Drawable.y) / static_cast<double>(i_Css.y);
  // Row 0 of the element is its top row, which is row height - 1 counted from the bottom.
  return {static_cast<float>(i_CssX * sx),
          static_cast<float>((static_cast<double>(i_Css.y) - 1.0 - i_CssY) * sy)};
}

void WebCanvas::Render(Engine::World& i_World) {
  Impl& impl = *m_Impl;
  if (impl.context == 0) return;
  emscripten_webgl_make_context_current(impl.context);
  // If the multisampled target cannot be made, a plain one is tried; if that fails too, this frame
  // is skipped.
  if (!impl.target.Ensure(m_Drawable.x, m_Drawable.y, kSamples) &&
      !impl.target.Ensure(m_Drawable.x, m_Drawable.y, 0)) {
    return;
  }
  impl.target.BindForDrawing();
  // The scene comes first so that the UI lies over it, both in the same target and with the same
  // texture cache.
  impl.scene.Draw(i_World, impl.target.width(), impl.target.height(), impl.textures);
  impl.ui.Draw(i_World, impl.target.width(), impl.target.height(), impl.textures);
  impl.target.Resolve();
  // The browser shows the canvas's buffer once this animation frame returns.
  impl.target.BlitToWindow(m_Drawable.x, m_Drawable.y);
  impl.rendered = true;
}

// Reads the target of the last drawn frame, not the browser's canvas; before any frame the image
// is empty.
Frontend::RgbaImage WebCanvas::ReadPixels() const {
  if (!m_Impl->rendered) return {};
  emscripten_webgl_make_context_current(m_Impl->context);
  return m_Impl->target.Read();
}

// Forgets the finger and the mouse button as well as the device's state, so a finger still resting
// on the canvas is ignored until it touches down again.
void WebCanvas::ReleasePointer() {
  m_Finger = -1;
  m_MouseDown = false;
  if (m_Device != nullptr) m_Device->ReleaseAll();
}

Frontend::TextureCache& WebCanvas::textures() { return m_Impl->textures; }

}  // namespace Web
