// The page's canvas: a WebGL2 context on the <canvas> element with the front end's GLES3
// renderers drawing the world into it, the element's size and the device's pixel ratio kept in
// Engine::Screen, and the canvas's touches and mouse fed to the world's input as the window's
// are (the first finger or the left button is the pointer, pixels from the bottom left).
//
//   Web::WebCanvas canvas;
//   if (!canvas.Open("#canvas", world)) fail(canvas.lastError());   // before the scene is built
//   each animation frame: world.Step(dt); canvas.Render(world);
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "frontend/RgbaImage.h"

namespace Engine {
class InputDevice;
class World;
}  // namespace Engine

namespace Frontend {
class TextureCache;
}

namespace Web {

class WebCanvas final {
 public:
  WebCanvas();
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Makes the context, builds the renderers and the font atlases (from i_FontFolder) and sizes
  // the canvas. False with lastError() when the browser gives no WebGL2.
  bool Open(const std::string& i_Selector, const std::string& i_FontFolder);
  const std::string& lastError() const { return m_Error; }
  std::string description() const;

  // From now on the canvas's pointer events reach this world's input device.
  void Attach(Engine::World& i_World);
  // Follows the element's size and the pixel ratio (called on every resize).
  void SyncSize();
  // Draws the world (scene, then canvases) and shows it on the canvas.
  void Render(Engine::World& i_World);
  // The last drawn frame (top row first).
  Frontend::RgbaImage ReadPixels() const;
  // A finger or button held while the page is hidden is let go.
  void ReleasePointer();

  Frontend::TextureCache& textures();
  Engine::Vector2Int drawableSize() const { return m_Drawable; }

  // CSS pixels from the element's top left to engine pixels from the bottom left.
  static Engine::Vector2 ToScreen(double i_CssX, double i_CssY, Engine::Vector2Int i_Css,
                                  Engine::Vector2Int i_Drawable);

 private:
  struct Impl;
  struct Callbacks;
  friend struct Callbacks;

  std::unique_ptr<Impl> m_Impl;
  std::string m_Selector;
  std::string m_Error;
  Engine::Vector2Int m_Css{360, 640};
  Engine::Vector2Int m_Drawable{720, 1280};
  Engine::InputDevice* m_Device = nullptr;
  long m_Finger = -1;  // the touch that is the pointer, -1 for none
  bool m_MouseDown = false;
};

}  // namespace Web
