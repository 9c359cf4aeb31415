// The SDL audio device behind the window's sound.
#include "frontend/AudioOutput.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Frontend {

// Connects a mixer to an SDL audio device that pulls sound through Callback on its own thread.
// Open closes any earlier device, starts SDL's audio, opens the device and tells the mixer the
// rate it got; each failure undoes the steps before it. Close takes everything down in reverse,
// and the mixer is shared with the audio thread in between.
bool AudioOutput::Open(std::shared_ptr<Engine::AudioMixer> i_Mixer) {
  Close();
  if (!i_Mixer) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m_Description = std::string("no audio output (") + SDL_GetError() + ")";
    Engine::Log::Info("audio: " + m_Description + "; the game plays silently");
    return false;
  }
  m_Initialised = true;
  m_Mixer = std::move(i_Mixer);
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // About 12 ms at 44.1 kHz: short enough that a tap's sound follows the tap.
  want.samples = 512;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  // Only the rate and channel count may differ from the request; SDL converts the sample format,
  // so Callback can rely on floats.
  SDL_AudioSpec have{};
  m_Device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (m_Device == 0) {
    m_Description = std::string("no audio output (") + SDL_GetError() + ")";
    Engine::Log::Info("audio: " + m_Description + "; the game plays silently");
    m_Mixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Initialised = false;
    return false;
  }
  m_Channels = have.channels;
  m_Mixer->SetSampleRate(have.freq);
  m_Mixer->SetDeviceAttached(true);
  m_Description = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
                  " audio, " + std::to_string(have.freq) + " Hz, " + std::to_string(have.channels) +
                  " channels";
  // Devices open paused. Unpausing last means the callback first runs with the channel count and
  // sample rate already set.
  SDL_PauseAudioDevice(m_Device, 0);
  return true;
}

void AudioOutput::Close() {
  if (m_Device != 0) {
    // Returns once the callback has finished: the mixer is the main thread's again after it.
    SDL_CloseAudioDevice(m_Device);
    m_Device = 0;
  }
  // Each step tests its own state, so closing twice or before opening does nothing harmful.
  if (m_Mixer) m_Mixer->SetDeviceAttached(false);
  m_Mixer.reset();
  if (m_Initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m_Initialised = false;
}

void AudioOutput::Callback(void* i_Self, uint8_t* o_Stream, int i_Bytes) {
  auto* self = static_cast<AudioOutput*>(i_Self);
  // 4096 bytes of stereo floats are 4096 / 4 / 2 = 512 frames.
  const int frames = i_Bytes / static_cast<int>(sizeof(float)) / self->m_Channels;
  self->m_Mixer->Render(reinterpret_cast<float*>(o_Stream), frames, self->m_Channels);
}

}  // namespace Frontend
