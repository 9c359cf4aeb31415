// The mixer's two sides: slot bookkeeping and commands on the main thread, mixing on the render
// side.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// This yields the slot plus one, as MakeVoice stored it, so callers subtract 1 before indexing.
constexpr uint32_t SlotOf(AudioMixer::Voice v) { return static_cast<uint32_t>(v >> 32); }
constexpr uint32_t GenerationOf(AudioMixer::Voice v) { return static_cast<uint32_t>(v); }
// Slot + 1 in the high word, so that slot 0 with generation 0 is not the null handle.
constexpr AudioMixer::Voice MakeVoice(int slot, uint32_t generation) {
  // Slot 2 with generation 5 packs as 3 in the high word and 5 in the low one. The widening must
  // come before the shift, which would not fit in 32 bits.
  return (static_cast<uint64_t>(slot + 1) << 32) | generation;
}

}  // namespace

AudioMixer::AudioMixer(int i_SampleRate) : m_SampleRate(i_SampleRate > 0 ? i_SampleRate : 44100) {
  for (auto& finished : m_Finished) finished.store(0);
}

void AudioMixer::SetSampleRate(int i_SampleRate) {
  if (i_SampleRate > 0) m_SampleRate.store(i_SampleRate, std::memory_order_relaxed);
}

// --- main thread ------------------------------------------------------------------------------

bool AudioMixer::Push(const Command& i_Command) {
  // Head and tail count up freely and are reduced only when indexing. Their unsigned difference
  // stays right across the wrap: tail 3 and head 0xFFFFFFFF mean 4 queued. The acquire on m_Head
  // makes sure the render side is done with an entry before it is overwritten.
  const uint32_t tail = m_Tail.load(std::memory_order_relaxed);
  if (tail - m_Head.load(std::memory_order_acquire) >= kCommands) return false;
  m_Ring[tail % kCommands] = i_Command;
  // The release publishes the entry just copied; moving this store above the copy would let Drain
  // read a half-written command.
  m_Tail.store(tail + 1, std::memory_order_release);
  return true;
}

// Runs only from Play, IsPlaying and BusyVoices, so a finished clip stays held until one of them
// is called. Matching the generation keeps an older sound's end from releasing the sound that now
// has the slot.
void AudioMixer::Reclaim() {
  for (int i = 0; i < kVoices; ++i) {
    Slot& slot = m_Slots[static_cast<size_t>(i)];
    if (slot.busy &&
        m_Finished[static_cast<size_t>(i)].load(std::memory_order_acquire) == slot.generation) {
      slot.busy = false;
      slot.clip.reset();
    }
  }
}

// Judges by the main thread's own record, which can lag behind the render side. A command for a
// sound that has just ended can therefore still be queued, and Drain discards it.
AudioMixer::Slot* AudioMixer::Live(Voice i_Voice) {
  const uint32_t index = SlotOf(i_Voice);
  if (index == 0 || index > static_cast<uint32_t>(kVoices)) return nullptr;
  Slot& slot = m_Slots[index - 1];
  if (!slot.busy || slot.generation != GenerationOf(i_Voice)) return nullptr;
  return &slot;
}

AudioMixer::Voice AudioMixer::Play(AudioClipPtr i_Clip, const PlayParams& i_Params) {
  // An empty clip has no sample to read and would make the loop wrap divide by zero, so it gets no
  // voice.
  if (!i_Clip || i_Clip->samples() == 0) return 0;
  Reclaim();
  int free = -1;
  for (int i = 0; i < kVoices; ++i) {
    if (!m_Slots[static_cast<size_t>(i)].busy) {
      free = i;
      break;
    }
  }
  if (free < 0) {
    ++m_Dropped;
    return 0;
  }
  Slot& slot = m_Slots[static_cast<size_t>(free)];
  // Generation 0 is skipped on wrap because m_Finished starts at 0, which would make a new sound
  // look already ended.
  const uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  Command command;
  command.op = Op::Play;
  command.index = free;
  command.generation = generation;
  command.clip = i_Clip.get();
  // With 0.0f as the first argument, a NaN volume also ends up as 0, because the comparison is
  // false.
  command.a = std::max(0.0f, i_Params.Volume);
  command.b = i_Params.Pitch > 0.0f ? i_Params.Pitch : 1.0f;
  command.flag = i_Params.Loop;
  command.group = i_Params.InGroup >= 0 && i_Params.InGroup < kGroups ? i_Params.InGroup : -1;
  // The slot is changed only after the push succeeds, so a full ring leaves it free. Until the
  // move below, i_Clip itself keeps alive the clip behind the raw pointer in the command.
  if (!Push(command)) {
    ++m_Dropped;
    return 0;
  }
  slot.busy = true;
  slot.generation = generation;
  slot.clip = std::move(i_Clip);
  slot.group = command.group;
  return MakeVoice(free, generation);
}

void AudioMixer::Stop(Voice i_Voice) {
  if (Live(i_Voice) == nullptr) return;
  Command command;
  command.op = Op::Stop;
  command.index = static_cast<int32_t>(SlotOf(i_Voice) - 1);
  command.generation = GenerationOf(i_Voice);
  Push(command);
}

void AudioMixer::SetVolume(Voice i_Voice, float i_Volume) {
  if (Live(i_Voice) == nullptr) return;
  Command command;
  command.op = Op::Volume;
  command.index = static_cast<int32_t>(SlotOf(i_Voice) - 1);
  command.generation = GenerationOf(i_Voice);
  command.a = std::max(0.0f, i_Volume);
  Push(command);
}

void AudioMixer::SetPitch(Voice i_Voice, float i_Pitch) {
  // Written as a negated test so that NaN is refused too. A bad pitch leaves the current one in
  // place, while Play replaces it with 1.
  if (Live(i_Voice) == nullptr || !(i_Pitch > 0.0f)) return;
  Command command;
  command.op = Op::Pitch;
  command.index = static_cast<int32_t>(SlotOf(i_Voice) - 1);
  command.generation = GenerationOf(i_Voice);
  command.b = i_Pitch;
  Push(command);
}

bool AudioMixer::IsPlaying(Voice i_Voice) {
  Reclaim();
  return Live(i_Voice) != nullptr;
}

int AudioMixer::BusyVoices() {
  Reclaim();
  return static_cast<int>(
      std::count_if(m_Slots.begin(), m_Slots.end(), [](const Slot& s) { return s.busy; }));
}

AudioMixer::Group AudioMixer::CreateGroup() {
  for (int i = 0; i < kGroups; ++i) {
    if (!m_GroupTaken[static_cast<size_t>(i)]) {
      m_GroupTaken[static_cast<size_t>(i)] = true;
      // The render side still holds the last owner's gain and mute. Queued here, the reset is
      // drained ahead of any Play into the group.
      SetGroup(i, 1.0f, false);
      return i;
    }
  }
  return -1;
}

void AudioMixer::DestroyGroup(Group i_Group) {
  if (i_Group < 0 || i_Group >= kGroups || !m_GroupTaken[static_cast<size_t>(i_Group)]) return;
  // The stop is queued before the number can be handed out again, so it takes effect ahead of the
  // next owner's sounds.
  StopGroup(i_Group);
  m_GroupTaken[static_cast<size_t>(i_Group)] = false;
}

void AudioMixer::SetGroup(Group i_Group, float i_Gain, bool i_Mute) {
  if (i_Group < 0 || i_Group >= kGroups) return;
  Command command;
  command.op = Op::Group;
  command.index = i_Group;
  command.a = std::max(0.0f, i_Gain);
  command.flag = i_Mute;
  Push(command);
}

void AudioMixer::StopGroup(Group i_Group) {
  if (i_Group < 0 || i_Group >= kGroups) return;
  Command command;
  command.op = Op::StopGroup;
  command.index = i_Group;
  Push(command);
}

void AudioMixer::SetMaster(float i_Gain, bool i_Mute) {
  Command command;
  command.op = Op::Master;
  command.a = std::max(0.0f, i_Gain);
  command.flag = i_Mute;
  Push(command);
}

// Commands run in ring order, so sounds queued before this are stopped and those queued after it
// play on.
void AudioMixer::StopAll() {
  Command command;
  command.op = Op::StopAll;
  Push(command);
}

// --- render side ------------------------------------------------------------------------------

void AudioMixer::Finish(int i_Slot) {
  VoiceState& voice = m_Voices[static_cast<size_t>(i_Slot)];
  voice.active = false;
  voice.clip = nullptr;
  // This store lets the main thread release the clip, so it must come after the render side's last
  // read of the samples.
  m_Finished[static_cast<size_t>(i_Slot)].store(voice.generation, std::memory_order_release);
}

void AudioMixer::Drain() {
  // The tail is read once, so commands pushed during the drain wait for the next one. Head is
  // published after the loop, which keeps the entries from being overwritten while they are read.
  const uint32_t tail = m_Tail.load(std::memory_order_acquire);
  uint32_t head = m_Head.load(std::memory_order_relaxed);
  for (; head != tail; ++head) {
    const Command& c = m_Ring[head % kCommands];
    switch (c.op) {
      case Op::Play: {
        VoiceState& voice = m_Voices[static_cast<size_t>(c.index)];
        // Starts from defaults so that no position or gain carries over from the slot's previous
        // sound. Volume and group must be set before TargetGain reads them.
        voice = VoiceState{};
        voice.clip = c.clip;
        voice.generation = c.generation;
        voice.active = true;
        voice.loop = c.flag;
        voice.group = c.group;
        voice.volume = c.a;
        voice.pitch = c.b;
        // A sound starts at its full gain: a ramp from silence would blunt every attack.
        voice.gain = TargetGain(voice);
        break;
      }
      case Op::Stop:
      case Op::Volume:
      case Op::Pitch: {
        VoiceState& voice = m_Voices[static_cast<size_t>(c.index)];
        // The sound may have ended, or its slot been reused, after the command was queued; the
        // generation check keeps it off the newer sound.
        if (!voice.active || voice.generation != c.generation) break;
        if (c.op == Op::Stop) Finish(c.index);
        if (c.op == Op::Volume) voice.volume = c.a;
        if (c.op == Op::Pitch) voice.pitch = c.b;
        break;
      }
      case Op::Group:
        m_Groups[static_cast<size_t>(c.index)] = GroupState{c.a, c.flag};
        break;
      case Op::StopGroup:
        for (int i = 0; i < kVoices; ++i) {
          if (m_Voices[static_cast<size_t>(i)].active &&
              m_Voices[static_cast<size_t>(i)].group == c.index) {
            Finish(i);
          }
        }
        break;
      case Op::Master:
        m_Master = GroupState{c.a, c.flag};
        break;
      case Op::StopAll:
        for (int i = 0; i < kVoices; ++i) {
          if (m_Voices[static_cast<size_t>(i)].active) Finish(i);
        }
        break;
    }
  }
  m_Head.store(head, std::memory_order_release);
}

// Volume 0.5 in a group at 0.8 under a master of 0.5 gives 0.2. A mute yields zero gain but does
// not pause: Process keeps moving the position.
float AudioMixer::TargetGain(const VoiceState& i_Voice) const {
  if (m_Master.mute) return 0.0f;
  float gain = i_Voice.volume * m_Master.gain;
  if (i_Voice.group >= 0) {
    const GroupState& group = m_Groups[static_cast<size_t>(i_Voice.group)];
    gain = group.mute ? 0.0f : gain * group.gain;
  }
  return gain;
}

void AudioMixer::Process(float* o_Mono, int i_Frames) {
  const double rate = static_cast<double>(m_SampleRate.load(std::memory_order_relaxed));
  for (int v = 0; v < kVoices; ++v) {
    VoiceState& voice = m_Voices[static_cast<size_t>(v)];
    if (!voice.active) continue;
    const float* data = voice.clip->data().data();
    const int count = voice.clip->samples();
    // Clip samples per output frame: a 22050 Hz clip in a 44100 Hz mix at pitch 1 steps by 0.5, so
    // every second frame falls between two samples.
    const double step = static_cast<double>(voice.clip->frequency()) / rate * voice.pitch;
    const float target = TargetGain(voice);
    double position = voice.position;
    bool ended = false;
    if (o_Mono == nullptr) {
      position += step * i_Frames;
      if (position >= count) {
        if (voice.loop) {
          // A block can cover several laps of a short loop: position 250 in a clip of 100 samples
          // becomes 50.
          position = std::fmod(position, static_cast<double>(count));
        } else {
          ended = true;
        }
      }
    } else {
      // The gain glides to its new value over the block, so a mute or a volume change does not
      // click.
      float gain = voice.gain;
      // The slope is added before each sample is scaled, so the block's last frame lands on the
      // target. i_Frames must not be zero here; both callers pass at least 1.
      const float slope = (target - gain) / static_cast<float>(i_Frames);
      for (int i = 0; i < i_Frames; ++i) {
        if (position >= count) {
          if (!voice.loop) {
            ended = true;
            break;
          }
          position -= count;
        }
        const int at = static_cast<int>(position);
        const float frac = static_cast<float>(position - at);
        // The last sample blends toward the first in a loop, which keeps the seam smooth, and
        // holds its own value in a one-shot. At position 2.25 the result is three quarters of
        // sample 2 and one quarter of sample 3.
        const int next = at + 1 < count ? at + 1 : (voice.loop ? 0 : at);
        const float sample = data[at] + (data[next] - data[at]) * frac;
        gain += slope;
        o_Mono[i] += sample * gain;
        position += step;
      }
    }
    // Storing the target itself stops the ramp's rounding from building up over blocks.
    voice.gain = target;
    voice.position = position;
    if (ended) Finish(v);
  }
}

void AudioMixer::Render(float* o_Out, int i_Frames, int i_Channels) {
  Drain();
  const float rate = static_cast<float>(m_SampleRate.load(std::memory_order_relaxed));
  // The limiter lets go over about a tenth of a second.
  const float release = 1.0f - std::exp(-1.0f / (0.1f * rate));
  const int channels = std::max(1, i_Channels);
  int done = 0;
  while (done < i_Frames) {
    // m_Block holds kBlock frames, so 600 frames are mixed as 256, 256 and 88.
    const int n = std::min(kBlock, i_Frames - done);
    // Process adds each voice to the buffer, so the last block's mix has to be cleared first.
    std::fill(m_Block.begin(), m_Block.begin() + n, 0.0f);
    Process(m_Block.data(), n);
    float* out = o_Out + static_cast<size_t>(done) * static_cast<size_t>(channels);
    for (int i = 0; i < n; ++i) {
      // With the gain at 1, a mix of 1.96 pulls it down to 0.5 and comes out at 0.98. Later
      // samples are scaled by that gain as it creeps back toward 1.
      const float x = m_Block[static_cast<size_t>(i)];
      const float magnitude = std::fabs(x);
      // An instant attack: the sample that would pass the ceiling is brought exactly to it.
      if (magnitude * m_LimiterGain > kCeiling) m_LimiterGain = kCeiling / magnitude;
      // The clamp only catches the last bit of rounding of the division above.
      const float y = std::clamp(x * m_LimiterGain, -kCeiling, kCeiling);
      m_LimiterGain += (1.0f - m_LimiterGain) * release;
      for (int c = 0; c < channels; ++c) out[i * channels + c] = y;
    }
    done += n;
  }
}

// Commands and sound ends are handled as in Render, but the limiter's gain stays where it was.
void AudioMixer::Advance(int i_Frames) {
  Drain();
  int done = 0;
  while (done < i_Frames) {
    const int n = std::min(kBlock, i_Frames - done);
    Process(nullptr, n);
    done += n;
  }
}

}  // namespace Engine
