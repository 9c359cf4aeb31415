// The window's sound: an SDL audio device that renders the world's mix on SDL's audio thread.
// Without a device (a machine with no sound card, a server) it stays closed and says so in one
// log line; the game then plays silently, as headless runs do.
//
//   Frontend::AudioOutput audio;
//   audio.Open(Engine::AudioSystem::Of(world).sharedMixer());   // false: silent, logged
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutputBackend.h"

namespace Frontend {

class AudioOutput final : public Engine::AudioOutputBackend {
 public:
  AudioOutput() = default;
  ~AudioOutput() override { Close(); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool Open(std::shared_ptr<Engine::AudioMixer> i_Mixer) override;
  void Close() override;
  bool isOpen() const override { return m_Device != 0; }
  std::string description() const override { return m_Description; }

 private:
  static void Callback(void* i_Self, uint8_t* o_Stream, int i_Bytes);

  std::shared_ptr<Engine::AudioMixer> m_Mixer;
  uint32_t m_Device = 0;
  int m_Channels = 2;
  bool m_Initialised = false;
  std::string m_Description = "no audio output";
};

}  // namespace Frontend
