// The page's sound: an OpenAL source fed with the world's mix in a ring of short buffers, topped
// up once per animation frame on the main thread (the page has no audio thread of ours). The
// browser starts the sound at the player's first touch; without an audio device the game plays
// silently, said in one console line.
//
//   Web::WebAudioOutput audio;
//   audio.Open(Engine::AudioSystem::Of(world).sharedMixer());
//   each animation frame, after the world's step: audio.Pump(frameSeconds);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutputBackend.h"

namespace Web {

class WebAudioOutput final : public Engine::AudioOutputBackend {
 public:
  WebAudioOutput() = default;
  ~WebAudioOutput() override { Close(); }
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  bool Open(std::shared_ptr<Engine::AudioMixer> i_Mixer) override;
  void Close() override;
  bool isOpen() const override { return m_Context != nullptr; }
  std::string description() const override { return m_Description; }

  // Refills the buffers the source has finished playing (and restarts it after a gap). Until
  // the browser lets the sound start, the mix is advanced by the frame's i_Seconds unheard, so
  // the sounds of the first seconds do not all play at the first touch.
  void Pump(double i_Seconds);

 private:
  static constexpr int kBuffers = 4;
  // About 21 ms at 48 kHz each: a frame's worth with room for a late one.
  static constexpr int kFramesPerBuffer = 1024;

  void Fill(uint32_t i_Buffer);

  std::shared_ptr<Engine::AudioMixer> m_Mixer;
  void* m_Device = nullptr;   // ALCdevice
  void* m_Context = nullptr;  // ALCcontext
  uint32_t m_Source = 0;
  std::array<uint32_t, kBuffers> m_Buffers{};
  int m_Rate = 48000;
  std::vector<float> m_Mix;
  std::vector<int16_t> m_Samples;
  std::string m_Description = "no audio output";
};

}  // namespace Web
