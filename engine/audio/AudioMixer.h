// The mixer: a fixed set of voices, each one clip playing once or in a loop at a volume and a
// pitch, summed through per-source groups and a master gain into a limiter that keeps every
// sample within [-0.98, 0.98], so nothing clips however many sounds pile up.
//
// Two sides. The main thread starts, stops and adjusts voices and groups; it only reserves a slot
// and queues a fixed-size command in a lock-free single-producer ring, so starting a sound never
// allocates on the thread that renders. The render side (a device's audio thread, or the main
// thread itself when the world renders offline or silently) drains the ring at the start of every
// render and reports finished voices back through one atomic word per slot; only then does the
// main thread let go of the clip, so a clip is never freed while it is being read.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioMixer final {
 public:
  static constexpr int kVoices = 48;
  static constexpr int kGroups = 64;
  static constexpr int kCommands = 1024;
  // The limiter's ceiling.
  static constexpr float kCeiling = 0.98f;

  // A playing (or played) sound; 0 is none. Stale handles are harmless.
  using Voice = uint64_t;
  // A group of voices sharing a gain and a mute switch (one per audio source); -1 is none.
  using Group = int;

  struct PlayParams {
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    Group InGroup = -1;
  };

  explicit AudioMixer(int i_SampleRate = 44100);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // --- main thread ------------------------------------------------------------------------
  // 0 when every voice is busy or the command ring is full (the sound is dropped and counted).
  Voice Play(AudioClipPtr i_Clip, const PlayParams& i_Params);
  void Stop(Voice i_Voice);
  void SetVolume(Voice i_Voice, float i_Volume);
  void SetPitch(Voice i_Voice, float i_Pitch);
  // True from Play until the render side reports the end (or the stop) of the sound.
  bool IsPlaying(Voice i_Voice);
  // Voices the main thread still holds (playing, or stopped and not yet released).
  int BusyVoices();
  // Sounds refused because no voice or no room in the command ring was left.
  uint64_t DroppedSounds() const { return m_Dropped; }

  // -1 when every group is taken (its voices then follow only the master gain).
  Group CreateGroup();
  // Stops the group's voices and frees it.
  void DestroyGroup(Group i_Group);
  void SetGroup(Group i_Group, float i_Gain, bool i_Mute);
  void StopGroup(Group i_Group);
  // Every sound at once (the ad network silences everything while an ad shows).
  void SetMaster(float i_Gain, bool i_Mute);
  void StopAll();

  // Set before a consumer starts rendering.
  void SetSampleRate(int i_SampleRate);
  int sampleRate() const { return m_SampleRate.load(std::memory_order_relaxed); }

  // A device renders the mix on its own thread; the world then stops advancing it by itself.
  void SetDeviceAttached(bool i_Attached) { m_Device.store(i_Attached); }
  bool deviceAttached() const { return m_Device.load(); }

  // --- render side (one thread at a time) ---------------------------------------------------
  // Writes `i_Frames` frames of `i_Channels` interleaved channels (the mono mix in each).
  void Render(float* o_Out, int i_Frames, int i_Channels);
  // What Render does to the voices, without making samples (a world with no device and no
  // recorder keeps its sounds' time this way).
  void Advance(int i_Frames);

 private:
  enum class Op : uint8_t { Play, Stop, Volume, Pitch, Group, StopGroup, Master, StopAll };
  struct Command {
    Op op = Op::Play;
    bool flag = false;  // loop for Play, mute for Group and Master
    int32_t index = 0;  // voice slot or group
    uint32_t generation = 0;
    int32_t group = -1;
    float a = 0.0f;  // volume or gain
    float b = 0.0f;  // pitch
    const AudioClip* clip = nullptr;
  };

  // Render side only.
  struct VoiceState {
    const AudioClip* clip = nullptr;
    uint32_t generation = 0;
    bool active = false;
    bool loop = false;
    int32_t group = -1;
    float volume = 1.0f;
    float pitch = 1.0f;
    float gain = 0.0f;  // the gain last applied, ramped toward the target each block
    double position = 0.0;
  };
  struct GroupState {
    float gain = 1.0f;
    bool mute = false;
  };

  // Main thread only.
  struct Slot {
    AudioClipPtr clip;
    uint32_t generation = 0;
    bool busy = false;
    int32_t group = -1;
  };

  bool Push(const Command& i_Command);
  void Reclaim();
  Slot* Live(Voice i_Voice);
  void Drain();
  void Finish(int i_Slot);
  // Mixes (o_Mono non-null) or only advances the voices over i_Frames frames (at most kBlock).
  void Process(float* o_Mono, int i_Frames);
  float TargetGain(const VoiceState& i_Voice) const;

  static constexpr int kBlock = 256;

  std::atomic<int> m_SampleRate;
  std::atomic<bool> m_Device{false};

  // The ring: the main thread writes m_Tail, the render side m_Head.
  std::array<Command, kCommands> m_Ring{};
  alignas(64) std::atomic<uint32_t> m_Head{0};
  alignas(64) std::atomic<uint32_t> m_Tail{0};
  // Per slot, the generation whose sound has ended on the render side.
  std::array<std::atomic<uint32_t>, kVoices> m_Finished{};

  std::array<Slot, kVoices> m_Slots{};
  std::array<bool, kGroups> m_GroupTaken{};
  uint64_t m_Dropped = 0;

  std::array<VoiceState, kVoices> m_Voices{};
  std::array<GroupState, kGroups> m_Groups{};
  GroupState m_Master{};
  float m_LimiterGain = 1.0f;
  std::array<float, kBlock> m_Block{};
};

}  // namespace Engine
