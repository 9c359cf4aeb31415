// Uploading video pictures to GL.
#include "frontend/VideoTexture.h"

#include <cstddef>

#include "engine/video/VideoFrame.h"
#include "frontend/GlHeaders.h"

namespace Frontend {

VideoTexture::~VideoTexture() {
  if (m_Id != 0) glDeleteTextures(1, &m_Id);
}

unsigned int VideoTexture::Sync(const Engine::VideoFrame& i_Frame) {
  // Multiplied as size_t so that large sizes do not overflow int; a 2 x 2 picture needs 16 bytes.
  // A frame that fails the check below leaves the last uploaded picture in use.
  const std::size_t expected =
      static_cast<std::size_t>(i_Frame.width) * static_cast<std::size_t>(i_Frame.height) * 4u;
  if (i_Frame.width <= 0 || i_Frame.height <= 0 || i_Frame.rgba.size() != expected) return m_Id;
  // The id is tested too, since a first frame of version 0 would equal the initial m_Version and
  // never be uploaded.
  if (m_Id != 0 && i_Frame.version == m_Version) return m_Id;
  if (m_Id == 0) {
    glGenTextures(1, &m_Id);
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, m_Id);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new texture always takes this branch, as the stored size starts at 0 x 0; glTexSubImage2D
  // needs storage that already exists.
  if (i_Frame.width != m_Width || i_Frame.height != m_Height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i_Frame.width, i_Frame.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, i_Frame.rgba.data());
    m_Width = i_Frame.width;
    m_Height = i_Frame.height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, i_Frame.width, i_Frame.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, i_Frame.rgba.data());
  }
  m_Version = i_Frame.version;
  return m_Id;
}

}  // namespace Frontend
