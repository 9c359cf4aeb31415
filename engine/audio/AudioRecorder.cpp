// Writing the recording: samples as they come, the header's sizes when it closes.
#include "engine/audio/AudioRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Streams mono float samples to disk as 16-bit PCM WAV. Open writes a header for zero frames, each
// Write converts a block and appends it, and Close returns to the start to put the real frame
// count in the header. Record connects this to a world, taking the rate from its mixer and
// installing the recorder as the audio sink. The two Put helpers emit integers low byte first, as
// WAV requires, whatever the machine's own byte order.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

// Builds the 44 header bytes. Three frames at 22050 Hz give 6 data bytes, a RIFF size of 42 and a
// byte rate of 44100.
std::string AudioRecorder::WavHeader(int i_SampleRate, int64_t i_Frames) {
  // A file over 4 GiB cannot say its size; the header then says the most it can.
  const auto bytes = static_cast<uint32_t>(std::min<int64_t>(i_Frames * 2, 0xFFFFFFFFLL - 36));
  std::string h = "RIFF";
  // The RIFF size leaves out its own eight leading bytes, hence 44 - 8 = 36 plus the data. The cap
  // above keeps this sum from wrapping.
  Put32(h, 36 + bytes);
  h += "WAVEfmt ";
  Put32(h, 16);
  Put16(h, 1);  // PCM
  Put16(h, 1);  // mono
  Put32(h, static_cast<uint32_t>(i_SampleRate));
  Put32(h, static_cast<uint32_t>(i_SampleRate) * 2);
  Put16(h, 2);
  Put16(h, 16);
  h += "data";
  Put32(h, bytes);
  return h;
}

std::shared_ptr<AudioRecorder> AudioRecorder::Open(const std::filesystem::path& i_Path,
                                                   int i_SampleRate, std::string* o_Error) {
  std::FILE* file = std::fopen(i_Path.c_str(), "wb");
  if (file == nullptr) {
    if (o_Error)
      *o_Error = "cannot write the recording " + i_Path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // This header holds the place: the samples follow it, and Close overwrites it with one of the
  // same length.
  const std::string header = WavHeader(i_SampleRate, 0);
  std::fwrite(header.data(), 1, header.size(), file);
  return std::shared_ptr<AudioRecorder>(new AudioRecorder(file, i_SampleRate));
}

std::shared_ptr<AudioRecorder> AudioRecorder::Record(World& i_World,
                                                     const std::filesystem::path& i_Path,
                                                     std::string* o_Error) {
  AudioSystem& audio = AudioSystem::Of(i_World);
  std::shared_ptr<AudioRecorder> recorder = Open(i_Path, audio.mixer().sampleRate(), o_Error);
  // On failure the world keeps the sink it had.
  if (recorder) audio.SetSink(recorder);
  return recorder;
}

AudioRecorder::AudioRecorder(std::FILE* i_File, int i_SampleRate)
    : m_File(i_File), m_SampleRate(i_SampleRate) {}

AudioRecorder::~AudioRecorder() { Close(); }

void AudioRecorder::Write(const float* i_Mono, int i_Frames) {
  if (m_File == nullptr || i_Frames <= 0) return;
  m_Pcm.resize(static_cast<size_t>(i_Frames));
  for (int i = 0; i < i_Frames; ++i) {
    const float x = std::clamp(i_Mono[i], -1.0f, 1.0f);
    // Taken after the clamp, so the peak cannot pass 1 however loud the mix was.
    m_Peak = std::max(m_Peak, std::fabs(x));
    // Scaling by 32767 keeps both ends in range: 1.0 becomes 32767 and -1.0 becomes -32767.
    m_Pcm[static_cast<size_t>(i)] = static_cast<int16_t>(std::lrint(x * 32767.0f));
  }
  // The file is little-endian, as are the machines the game runs on.
  if (std::fwrite(m_Pcm.data(), 2, m_Pcm.size(), m_File) != m_Pcm.size()) m_Failed = true;
  m_Frames += i_Frames;
}

// A repeated call, such as the destructor's after an explicit Close, touches no file and returns
// the first result.
bool AudioRecorder::Close() {
  if (m_File == nullptr) return !m_Failed;
  const std::string header = WavHeader(m_SampleRate, m_Frames);
  if (std::fseek(m_File, 0, SEEK_SET) != 0 ||
      std::fwrite(header.data(), 1, header.size(), m_File) != header.size()) {
    m_Failed = true;
  }
  // Buffered samples may reach the disk only here, so closing can also report a failed write.
  if (std::fclose(m_File) != 0) m_Failed = true;
  m_File = nullptr;
  return !m_Failed;
}

}  // namespace Engine
