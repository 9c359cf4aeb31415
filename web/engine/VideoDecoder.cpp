// The page decodes no video: opening one fails with a message, and the players that show videos
// (the promotional ones) stay empty, as they do for a missing file.
#include "engine/video/VideoDecoder.h"

namespace Engine {

struct VideoDecoder::State {};

VideoDecoder::VideoDecoder(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& i_Path, std::string* o_Error) {
  if (o_Error != nullptr) *o_Error = i_Path + ": video is not decoded in the browser build";
  return nullptr;
}

int VideoDecoder::width() const { return 0; }
int VideoDecoder::height() const { return 0; }
double VideoDecoder::frameSeconds() const { return 1.0 / 30.0; }
bool VideoDecoder::NextFrame(VideoFrame&) { return false; }
bool VideoDecoder::Rewind() { return false; }

}  // namespace Engine
