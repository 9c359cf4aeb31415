// The renderer's own framebuffer: colour and depth at the drawable's size, optionally
// multisampled. Frames are drawn here, resolved to a single-sampled copy that screenshots read at
// any time (the window's back buffer is undefined after a swap), and copied to the window.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/RgbaImage.h"

namespace Frontend {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget() { Release(); }
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)creates the buffers when the size or sample count changed. False when the driver refuses
  // the combination (the reason is logged).
  bool Ensure(int width, int height, int samples);
  void Release();

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  // Binds the buffer the scene is drawn into.
  void BindForDrawing() const;
  // Makes the last drawn frame readable (resolves the samples).
  void Resolve() const;
  // Copies the resolved frame to the window's framebuffer.
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // The resolved frame, rows from the top.
  RgbaImage Read() const;

 private:
  int m_Width = 0;
  int m_Height = 0;
  int m_Samples = 0;
  uint32_t m_DrawFbo = 0;     // multisampled target, or the resolve target itself
  uint32_t m_ResolveFbo = 0;  // single-sampled, readable
  uint32_t m_Buffers[3] = {0, 0, 0};
};

// Reads the framebuffer bound for reading (glReadPixels) into an image, rows flipped so the top
// of the picture comes first.
RgbaImage ReadFramebuffer(int width, int height);
// Reads the bound framebuffer and writes it as a PNG; false when the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);

}  // namespace Frontend
