// Playing a decoded video picture by picture.
#include "engine/video/VideoPlayer.h"

#include <atomic>

#include "engine/core/Time.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

// Steps a video against its own clock. Prepare opens a decoder and decodes the first picture, Play
// takes effect only while that decoder exists, and Update turns elapsed time into NextFrame calls
// on the shared m_Frame. SetUrl drops the decoder, so a new address needs Prepare again.
VideoPlayer::VideoPlayer() {
  static std::atomic<uint64_t> s_Next{0};
  m_TextureName = "video:" + std::to_string(++s_Next);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string i_Url) {
  m_Url = std::move(i_Url);
  m_Decoder.reset();
  m_IsPlaying = false;
}

bool VideoPlayer::Prepare() {
  std::string path = m_Url;
  if (path.rfind("file://", 0) == 0) path = path.substr(7);
  m_Error.clear();
  m_Decoder = VideoDecoder::Open(path, &m_Error);
  if (!m_Decoder) return false;
  if (!m_Decoder->NextFrame(m_Frame)) {
    m_Error = path + ": no picture could be decoded";
    m_Decoder.reset();
    return false;
  }
  m_Clock = 0.0;
  return true;
}

void VideoPlayer::Play() {
  if (m_Decoder) m_IsPlaying = true;
}

void VideoPlayer::Stop() { m_IsPlaying = false; }

void VideoPlayer::Update() {
  if (!m_IsPlaying || !m_Decoder) return;
  m_Clock += Time::unscaledDeltaTime();
  const double step = m_Decoder->frameSeconds();
  // Pictures are skipped rather than played late when frames are long.
  while (m_Clock >= step) {
    // With a step of 0.04 and a clock of 0.1, two pictures are decoded and 0.02 carries over.
    m_Clock -= step;
    if (m_Decoder->NextFrame(m_Frame)) continue;
    // Looping decodes the first picture within the same step; a failed rewind or decode stops
    // playback.
    if (!isLooping || !m_Decoder->Rewind() || !m_Decoder->NextFrame(m_Frame)) {
      m_IsPlaying = false;
      return;
    }
  }
}

}  // namespace Engine
