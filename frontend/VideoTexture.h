// A GL texture that follows a video player's current picture: Sync uploads the frame only when
// its version changed (the whole image when its size changed, else the pixels in place). The
// texture cache hands it out for names that start with "video:" (see VideoPlayer::TextureName).
#pragma once

#include <cstdint>

namespace Engine {
struct VideoFrame;
}

namespace Frontend {

class VideoTexture {
 public:
  VideoTexture() = default;
  ~VideoTexture();
  VideoTexture(const VideoTexture&) = delete;
  VideoTexture& operator=(const VideoTexture&) = delete;

  // Needs the GL context current. Returns the texture id (0 while the frame has no picture).
  unsigned int Sync(const Engine::VideoFrame& i_Frame);
  unsigned int id() const { return m_Id; }

 private:
  unsigned int m_Id = 0;
  int m_Width = 0;
  int m_Height = 0;
  uint64_t m_Version = 0;
};

}  // namespace Frontend
