// OpenAL streaming of the mix.
#include "web/src/WebAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Web {

namespace {
// Samples are interleaved left and right, which has to agree with AL_FORMAT_STEREO16 in Fill.
constexpr int kChannels = 2;

// Whether the browser lets the page's audio context play yet (it waits for a touch or a click).
// clang-format off
EM_JS(int, gg_audio_running, (),
      { return AL.currentCtx && AL.currentCtx.audioCtx.state === "running" ? 1 : 0; });
// clang-format on
}  // namespace

// Closes earlier output first, so reopening is allowed, and a null mixer leaves the output closed.
// The mixer gets its rate before the first Fill, because that call already renders. All four
// buffers are filled and queued before play: 4096 frames, about 85 ms at 48 kHz.
bool WebAudioOutput::Open(std::shared_ptr<Engine::AudioMixer> i_Mixer) {
  Close();
  if (!i_Mixer) return false;
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  // A null context stands for both failures, no device or no context, so the device is closed only
  // if it was opened.
  if (context == nullptr) {
    if (device) alcCloseDevice(device);
    Engine::Log::Info("audio: no audio output in this browser; the game plays silently");
    return false;
  }
  alcMakeContextCurrent(context);
  m_Device = device;
  m_Context = context;
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  m_Rate = rate > 0 ? rate : 48000;
  m_Mixer = std::move(i_Mixer);
  m_Mixer->SetSampleRate(m_Rate);
  m_Mixer->SetDeviceAttached(true);
  alGenSources(1, &m_Source);
  alGenBuffers(kBuffers, m_Buffers.data());
  for (const uint32_t buffer : m_Buffers) Fill(buffer);
  alSourceQueueBuffers(m_Source, kBuffers, m_Buffers.data());
  alSourcePlay(m_Source);
  m_Description = "OpenAL, " + std::to_string(m_Rate) + " Hz, 2 channels";
  return true;
}

// Does nothing when already closed, so the destructor may call it freely. The source goes before
// its buffers, since OpenAL refuses to delete a buffer still attached to a source, and the context
// is made non-current before it is destroyed.
void WebAudioOutput::Close() {
  if (m_Context == nullptr) return;
  alSourceStop(m_Source);
  alDeleteSources(1, &m_Source);
  alDeleteBuffers(kBuffers, m_Buffers.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(m_Context));
  alcCloseDevice(static_cast<ALCdevice*>(m_Device));
  m_Context = nullptr;
  m_Device = nullptr;
  if (m_Mixer) m_Mixer->SetDeviceAttached(false);
  m_Mixer.reset();
}

void WebAudioOutput::Fill(uint32_t i_Buffer) {
  m_Mix.assign(static_cast<size_t>(kFramesPerBuffer * kChannels), 0.0f);
  m_Mixer->Render(m_Mix.data(), kFramesPerBuffer, kChannels);
  m_Samples.resize(m_Mix.size());
  // Clamping keeps loud mixes from wrapping around in 16 bits: 1.5 becomes 32767, and 0.5 becomes
  // 16384.
  std::transform(m_Mix.begin(), m_Mix.end(), m_Samples.begin(), [](float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  // OpenAL copies the data, so m_Samples can be reused for the next buffer.
  alBufferData(i_Buffer, AL_FORMAT_STEREO16, m_Samples.data(),
               static_cast<ALsizei>(m_Samples.size() * sizeof(int16_t)), m_Rate);
}

void WebAudioOutput::Pump(double i_Seconds) {
  if (m_Context == nullptr) return;
  if (gg_audio_running() == 0) {
    // At 48 kHz a frame of 1/60 s advances the mix by 800 sample frames.
    m_Mixer->Advance(static_cast<int>(std::lround(i_Seconds * m_Rate)));
    return;
  }
  ALint processed = 0;
  alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
  // Buffers come back in playing order and rejoin at the tail, so the mix stays in sequence.
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_Source, 1, &buffer);
    Fill(buffer);
    alSourceQueueBuffers(m_Source, 1, &buffer);
  }
  ALint state = 0;
  alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
  // A frame late enough to drain the ring stops the source; it goes on with the next mix.
  if (state != AL_PLAYING) alSourcePlay(m_Source);
}

}  // namespace Web
