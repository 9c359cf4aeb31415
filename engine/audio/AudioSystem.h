// The world's sound: one mixer per world, and who moves its time on. A device (the window's audio
// output) pulls the mix on its own thread; otherwise the world does it at the start of every
// frame, in game time (unscaled, so a paused game still sounds): into a recording when one is
// attached, else silently, so that sounds end when they would and headless runs behave like the
// window without a sound card.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class World;

// Where an offline mix goes, chunk by chunk, mono at the mixer's rate.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void Write(const float* i_Mono, int i_Frames) = 0;
};

class AudioSystem final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Audio;

  AudioSystem();

  static AudioSystem& Of(World& i_World);

  AudioMixer& mixer() { return *m_Mixer; }
  // For a device that renders on its own thread and may outlive the world.
  const std::shared_ptr<AudioMixer>& sharedMixer() const { return m_Mixer; }

  // From the next frame on, the mix is rendered in game time into `i_Sink` (null: silently
  // again). The recording starts at the current time, with the mixer's rate.
  void SetSink(std::shared_ptr<AudioSink> i_Sink);

  void OnFrameBegin() override;
  void OnSceneUnloaded() override { m_Mixer->StopAll(); }

 private:
  static constexpr int kChunk = 512;

  std::shared_ptr<AudioMixer> m_Mixer;
  std::shared_ptr<AudioSink> m_Sink;
  // The game clock's start and the frames rendered (or advanced) since.
  double m_Origin = -1.0;
  int64_t m_Frames = 0;
  std::array<float, kChunk> m_Chunk{};
};

}  // namespace Engine
