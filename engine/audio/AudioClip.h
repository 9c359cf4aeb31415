// A sound in memory: mono samples in [-1, 1] at the clip's own rate, read from a 16-bit PCM WAV
// file or made in code. A clip never changes once made, so the sources that play it and the
// mixer's thread share it without locks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip final {
 public:
  AudioClip(std::string i_Name, int i_Frequency, std::vector<float> i_Samples);

  // Reads a RIFF/WAVE file of 16-bit PCM, mono or stereo (stereo is mixed down to mono). Throws
  // Engine::AssetError naming `i_Label` (the file as the caller shows it) on any fault.
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& i_Path,
                                                  std::string_view i_Label);
  static std::shared_ptr<const AudioClip> FromWavBytes(std::string_view i_Bytes,
                                                       std::string_view i_Label);

  const std::string& name() const { return m_Name; }
  int frequency() const { return m_Frequency; }
  int samples() const { return static_cast<int>(m_Samples.size()); }
  // Seconds.
  float length() const {
    return static_cast<float>(m_Samples.size()) / static_cast<float>(m_Frequency);
  }
  const std::vector<float>& data() const { return m_Samples; }

 private:
  std::string m_Name;
  int m_Frequency;
  std::vector<float> m_Samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
