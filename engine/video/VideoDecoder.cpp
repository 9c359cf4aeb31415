// The libav decoding loop: read packets of the video stream, decode, convert to RGBA.
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Engine {

// Turns a video file into RGBA pictures, one per call. Open fills a State step by step (container,
// stream, codec, buffers) and wraps it in a decoder only once it is complete. NextFrame then takes
// pictures from the codec, feeding it packets until one comes out, and converts each to RGBA. The
// position in the file and the draining flag live in the shared State, so after the end only
// Rewind makes pictures come again. State owns the libav objects, and its null checks let a
// half-filled one be destroyed when Open gives up early.
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double frameSeconds = 1.0 / 30.0;
  bool draining = false;

  ~State() {
    if (scale != nullptr) sws_freeContext(scale);
    if (frame != nullptr) av_frame_free(&frame);
    if (packet != nullptr) av_packet_free(&packet);
    if (codec != nullptr) avcodec_free_context(&codec);
    if (format != nullptr) avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& i_Path, std::string* o_Error) {
  // Returning null is enough to clean up: the local state frees whatever was acquired so far.
  auto fail = [o_Error, &i_Path](const std::string& i_Why) {
    if (o_Error != nullptr) *o_Error = i_Path + ": " + i_Why;
    return nullptr;
  };
  auto state = std::make_unique<State>();
  if (avformat_open_input(&state->format, i_Path.c_str(), nullptr, nullptr) != 0) {
    return fail("cannot be opened as a video");
  }
  if (avformat_find_stream_info(state->format, nullptr) < 0) return fail("no stream information");
  const AVCodec* decoder = nullptr;
  state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (state->stream < 0 || decoder == nullptr) return fail("no video stream");
  AVStream* stream = state->format->streams[state->stream];
  state->codec = avcodec_alloc_context3(decoder);
  if (state->codec == nullptr ||
      avcodec_parameters_to_context(state->codec, stream->codecpar) < 0 ||
      avcodec_open2(state->codec, decoder, nullptr) < 0) {
    return fail("the video's codec cannot be opened");
  }
  if (state->codec->width <= 0 || state->codec->height <= 0) return fail("no picture size");
  const AVRational rate = av_guess_frame_rate(state->format, stream, nullptr);
  // A rate of 25/1 inverts to 0.04 s; an unknown rate keeps the default and avoids dividing by
  // zero.
  if (rate.num > 0 && rate.den > 0) state->frameSeconds = av_q2d(av_inv_q(rate));
  state->packet = av_packet_alloc();
  state->frame = av_frame_alloc();
  if (state->packet == nullptr || state->frame == nullptr) return fail("out of memory");
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

int VideoDecoder::width() const { return m_State->codec->width; }
int VideoDecoder::height() const { return m_State->codec->height; }
double VideoDecoder::frameSeconds() const { return m_State->frameSeconds; }

bool VideoDecoder::NextFrame(VideoFrame& o_Frame) {
  State& s = *m_State;
  while (true) {
    // Asks for output before feeding input, since the codec may still hold pictures from earlier
    // packets.
    const int received = avcodec_receive_frame(s.codec, s.frame);
    if (received == 0) break;
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) return false;  // a damaged stream ends the video
    // Nothing is left to feed once draining, so wanting more input means the end.
    if (s.draining) return false;
    const int read = av_read_frame(s.format, s.packet);
    // A read error counts as the end of the file too. The null packet makes the codec hand out the
    // pictures it still holds.
    if (read < 0) {
      s.draining = true;
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    if (s.packet->stream_index == s.stream) avcodec_send_packet(s.codec, s.packet);
    // Packets of other streams are dropped, and each packet is released before the next read.
    av_packet_unref(s.packet);
  }
  // The size comes from the picture itself, so the cached scaler is rebuilt if it changes
  // mid-stream.
  const int w = s.frame->width;
  const int h = s.frame->height;
  s.scale = sws_getCachedContext(s.scale, w, h, static_cast<AVPixelFormat>(s.frame->format), w, h,
                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (s.scale == nullptr) {
    av_frame_unref(s.frame);
    return false;
  }
  o_Frame.width = w;
  o_Frame.height = h;
  o_Frame.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
  uint8_t* planes[1] = {o_Frame.rgba.data()};
  const int strides[1] = {w * 4};
  sws_scale(s.scale, s.frame->data, s.frame->linesize, 0, h, planes, strides);
  ++o_Frame.version;
  av_frame_unref(s.frame);
  return true;
}

bool VideoDecoder::Rewind() {
  State& s = *m_State;
  if (av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Clears the codec's end-of-stream state and old reference pictures; without it NextFrame would
  // keep returning false.
  avcodec_flush_buffers(s.codec);
  s.draining = false;
  return true;
}

}  // namespace Engine
