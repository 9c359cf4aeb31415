// WAV reading: the RIFF chunks are walked with every length checked against what is left, so a
// short, odd or hostile file ends in an AssetError, never in a read past the end.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/assets/AssetError.h"

namespace Engine {
namespace {

// The bytes are joined low first whatever the host's own order: 10 00 00 00 in hex gives 16. Going
// through unsigned char matters, because a plain char above 0x7F could be negative and smear its
// sign over the higher bytes. The caller must have checked that four bytes are there.
uint32_t U32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
}
uint16_t U16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

}  // namespace

// A frequency of zero or less becomes 44100, since length() divides by it and the mixer steps
// through the clip by it.
AudioClip::AudioClip(std::string i_Name, int i_Frequency, std::vector<float> i_Samples)
    : m_Name(std::move(i_Name)),
      m_Frequency(i_Frequency > 0 ? i_Frequency : 44100),
      m_Samples(std::move(i_Samples)) {}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& i_Path,
                                                    std::string_view i_Label) {
  std::ifstream in(i_Path, std::ios::binary);
  if (!in) throw AssetError(i_Label, "", "cannot read the sound file");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromWavBytes(bytes, i_Label);
}

std::shared_ptr<const AudioClip> AudioClip::FromWavBytes(std::string_view i_Bytes,
                                                         std::string_view i_Label) {
  auto fail = [&](std::string_view problem) { return AssetError(i_Label, "", problem); };
  // The size test comes first and short-circuits, so both comparisons stay inside the first 12
  // bytes.
  if (i_Bytes.size() < 12 || std::memcmp(i_Bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(i_Bytes.data() + 8, "WAVE", 4) != 0) {
    throw fail("not a RIFF/WAVE sound file");
  }
  std::optional<Format> format;
  std::string_view data;
  bool haveData = false;
  size_t at = 12;
  // `at` never passes the end, so this unsigned subtraction cannot wrap. Fewer than 8 bytes left
  // over cannot hold a chunk header and are ignored.
  while (i_Bytes.size() - at >= 8) {
    const char* head = i_Bytes.data() + at;
    const uint32_t size = U32(head + 4);
    at += 8;
    if (size > i_Bytes.size() - at) throw fail("a chunk runs past the end of the file");
    const std::string_view body = i_Bytes.substr(at, size);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      // The fields read below end at byte 15, so 16 bytes are enough; a longer chunk is accepted
      // and its extra bytes skipped.
      if (size < 16) throw fail("the format chunk is too short");
      format = Format{U16(body.data()), U16(body.data() + 2), U32(body.data() + 4),
                      U16(body.data() + 14)};
    } else if (std::memcmp(head, "data", 4) == 0) {
      data = body;
      haveData = true;
    }
    // Chunks are padded to an even length.
    at += size + (size & 1u);
    // The last chunk may be odd-sized with its padding byte left out, which would put `at` one
    // past the end and break the loop's subtraction.
    if (at > i_Bytes.size()) at = i_Bytes.size();
  }
  if (!format) throw fail("no format chunk");
  if (!haveData) throw fail("no data chunk");
  if (format->tag != 1 || format->bits != 16) {
    throw fail("only 16-bit PCM is read (format " + std::to_string(format->tag) + ", " +
               std::to_string(format->bits) + " bits)");
  }
  if (format->channels != 1 && format->channels != 2) {
    throw fail("only mono or stereo is read (" + std::to_string(format->channels) + " channels)");
  }
  if (format->rate < 1000 || format->rate > 192000) {
    throw fail("an impossible sample rate " + std::to_string(format->rate));
  }
  // A trailing partial frame is dropped: 10 bytes of stereo make 2 frames of 4 bytes.
  const size_t frameBytes = 2u * format->channels;
  const size_t frames = data.size() / frameBytes;
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (size_t c = 0; c < format->channels; ++c) {
      sum += static_cast<float>(static_cast<int16_t>(U16(data.data() + i * frameBytes + 2 * c)));
    }
    // Dividing by the channel count averages the sides: 16384 and -32768 sum to -16384, and over
    // 65536 that is -0.25.
    samples[i] = sum / (32768.0f * static_cast<float>(format->channels));
  }
  std::string name(i_Label);
  // The folder goes first, so a dot in it cannot cut the name: "v1.2/boom.wav" becomes "boom".
  if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) {
    name = name.substr(slash + 1);
  }
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(format->rate),
                                           std::move(samples));
}

}  // namespace Engine
