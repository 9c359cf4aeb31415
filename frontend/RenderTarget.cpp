// Framebuffer objects of the renderer and reading them back.
#include "frontend/RenderTarget.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "frontend/GlHeaders.h"
#include "frontend/Png.h"

namespace Frontend {

// Keeps an off-screen framebuffer that the scene is drawn into and copies its colour onward.
// Ensure must succeed first; a frame then goes through BindForDrawing, the drawing itself and
// Resolve, after which BlitToWindow and Read take the resolved colour. Without multisampling the
// draw and resolve framebuffers are the same object, which Resolve and Release both check for.
// Resolve, BlitToWindow and Read leave framebuffer 0 bound, so the target has to be bound again
// before more drawing.
bool RenderTarget::Ensure(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // The request is cut to the driver's limit before the comparison below: asking for 8 where 4 is
  // the maximum stores 4, and the same request next time rebuilds nothing.
  samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
  // One sample gains nothing over a plain buffer, so it takes the path without a separate resolve.
  if (samples == 1) samples = 0;
  if (m_DrawFbo != 0 && width == m_Width && height == m_Height && samples == m_Samples) {
    return true;
  }
  Release();
  m_Width = width;
  m_Height = height;
  m_Samples = samples;

  glGenRenderbuffers(3, m_Buffers);
  // [0] resolved colour, [1] colour to draw into when multisampled, [2] depth.
  glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &m_ResolveFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, m_ResolveFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Buffers[0]);

  if (samples > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenFramebuffers(1, &m_DrawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Buffers[1]);
  } else {
    // Sharing the id means the depth buffer below is attached to the resolve framebuffer, which is
    // still bound.
    m_DrawFbo = m_ResolveFbo;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[2]);
  if (samples > 0) {
    // Depth must have the same sample count as the colour it is attached beside, or the
    // framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Buffers[2]);

  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Engine::Log::Error("render target " + std::to_string(width) + "x" + std::to_string(height) +
                       " with " + std::to_string(samples) + " samples is incomplete (status " +
                       std::to_string(status) + ")");
    // This also zeroes the stored size and ids, so the next Ensure tries again instead of taking
    // the early return.
    Release();
    return false;
  }
  return true;
}

void RenderTarget::Release() {
  // A shared framebuffer is deleted once, through the resolve id. With all ids at zero no GL call
  // is made, so releasing twice or before the first Ensure does nothing; otherwise the GL context
  // must be current.
  if (m_DrawFbo != 0 && m_DrawFbo != m_ResolveFbo) glDeleteFramebuffers(1, &m_DrawFbo);
  if (m_ResolveFbo != 0) glDeleteFramebuffers(1, &m_ResolveFbo);
  if (m_Buffers[0] != 0) glDeleteRenderbuffers(3, m_Buffers);
  m_DrawFbo = m_ResolveFbo = 0;
  m_Buffers[0] = m_Buffers[1] = m_Buffers[2] = 0;
  m_Width = m_Height = m_Samples = 0;
}

void RenderTarget::BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, m_DrawFbo); }

void RenderTarget::Resolve() const {
  if (m_DrawFbo == m_ResolveFbo) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_DrawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_ResolveFbo);
  // Resolving samples requires equal source and destination rectangles, hence the same size twice.
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BlitToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ResolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool sameSize = windowWidth == m_Width && windowHeight == m_Height;
  // The source is the resolved copy because a multisampled framebuffer cannot be scaled by a blit.
  // Equal sizes copy pixel for pixel; others are smoothed.
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RgbaImage RenderTarget::Read() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ResolveFbo);
  RgbaImage image = ReadFramebuffer(m_Width, m_Height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

RgbaImage ReadFramebuffer(int width, int height) {
  RgbaImage image(width, height);
  if (image.empty()) return image;
  // Rows must be packed at width * 4 bytes to match the image. With an alignment of 8, a row of 3
  // pixels would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's first row is the bottom of the picture; PNG's is the top.
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4 then 1 and 3 change places,
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &image.pixels[static_cast<size_t>(y) * stride];
    uint8_t* b = &image.pixels[static_cast<size_t>(height - 1 - y) * stride];
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
  return image;
}

// A size of zero gives an empty image, which WritePng logs and refuses.
bool WriteScreenshot(const std::string& path, int width, int height) {
  return WritePng(path, ReadFramebuffer(width, height));
}

}  // namespace Frontend
