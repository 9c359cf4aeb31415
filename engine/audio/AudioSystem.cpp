// Moving the world's mix along the game clock.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

// Game audio is mixed at the clips' own rate; a device asks for its rate before it opens.
AudioSystem::AudioSystem() : m_Mixer(std::make_shared<AudioMixer>(22050)) {}

AudioSystem& AudioSystem::Of(World& i_World) { return i_World.System<AudioSystem>(); }

void AudioSystem::SetSink(std::shared_ptr<AudioSink> i_Sink) {
  m_Sink = std::move(i_Sink);
  m_Origin = -1.0;
}

void AudioSystem::OnFrameBegin() {
  if (m_Mixer->deviceAttached()) {
    m_Origin = -1.0;
    return;
  }
  // The frames up to the start of this frame: what this frame's sounds start after.
  const double now = Time::unscaledTimeAsDouble();
  if (m_Origin < 0.0) {
    m_Origin = now;
    m_Frames = 0;
  }
  const auto target = static_cast<int64_t>(std::llround((now - m_Origin) * m_Mixer->sampleRate()));
  int64_t due = target - m_Frames;
  if (due <= 0) return;
  m_Frames = target;
  if (!m_Sink) {
    m_Mixer->Advance(static_cast<int>(std::min<int64_t>(due, 1 << 30)));
    return;
  }
  while (due > 0) {
    const int n = static_cast<int>(std::min<int64_t>(due, kChunk));
    m_Mixer->Render(m_Chunk.data(), n, 1);
    m_Sink->Write(m_Chunk.data(), n);
    due -= n;
  }
}

}  // namespace Engine
