// Decoding an MP4 (or any container and codec the system's libav libraries read) frame by frame
// into RGBA pictures. Open fails with a message for a missing or unreadable file; a damaged
// stream ends the video early rather than failing.
#pragma once

#include <memory>
#include <string>

#include "engine/video/VideoFrame.h"

namespace Engine {

class VideoDecoder {
 public:
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Null with o_Error set when the file holds no decodable video stream.
  static std::unique_ptr<VideoDecoder> Open(const std::string& i_Path, std::string* o_Error);

  int width() const;
  int height() const;
  // Seconds each picture stays (from the stream's frame rate; 1/30 when it names none).
  double frameSeconds() const;

  // The next picture into o_Frame (its version is raised); false at the end of the video.
  bool NextFrame(VideoFrame& o_Frame);
  // Back to the first picture, for looping.
  bool Rewind();

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> i_State);
  std::unique_ptr<State> m_State;
};

}  // namespace Engine
