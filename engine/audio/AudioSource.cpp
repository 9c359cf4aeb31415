// The audio source's voices in the world's mixer, grouped so that one switch reaches them all.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

// Plays a component's clip and one-shots through the world's mixer. Enabling takes a mixer group,
// and sounds started afterwards join it, so a volume or mute change reaches them through
// ApplyGroup. Only the main clip's voice is remembered; one-shots are started and left to the
// group. Disabling gives up both group and voice, while the settings stay for the next enable.
AudioMixer* AudioSource::Mixer() const { return &AudioSystem::Of(world()).mixer(); }

void AudioSource::ApplyGroup() {
  if (m_Group >= 0) Mixer()->SetGroup(m_Group, m_Volume, m_Mute);
}

void AudioSource::OnEnable() {
  m_Group = Mixer()->CreateGroup();
  ApplyGroup();
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Mixer()->DestroyGroup(m_Group);
  Mixer()->Stop(m_Voice);
  // With -1 here, SetVolume and SetMute only store their values until OnEnable applies them to a
  // new group.
  m_Group = -1;
  m_Voice = 0;
}

void AudioSource::SetVolume(float i_Volume) {
  m_Volume = std::clamp(i_Volume, 0.0f, 1.0f);
  ApplyGroup();
}

void AudioSource::SetPitch(float i_Pitch) {
  // Written as a negation so that NaN is refused along with zero and negative pitches.
  if (!(i_Pitch > 0.0f)) return;
  m_Pitch = i_Pitch;
  if (isActiveAndEnabled()) Mixer()->SetPitch(m_Voice, m_Pitch);
}

void AudioSource::SetMute(bool i_Mute) {
  m_Mute = i_Mute;
  ApplyGroup();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioMixer* mixer = Mixer();
  mixer->Stop(m_Voice);
  AudioMixer::PlayParams params;
  params.Pitch = m_Pitch;
  params.Loop = loop;
  params.InGroup = m_Group;
  // A source without a group of its own (every group taken) still honours its switches.
  if (m_Group < 0) params.Volume = m_Mute ? 0.0f : m_Volume;
  m_Voice = mixer->Play(clip, params);
}

void AudioSource::Stop() {
  if (isActiveAndEnabled()) Mixer()->Stop(m_Voice);
  m_Voice = 0;
}

bool AudioSource::isPlaying() const {
  return m_Voice != 0 && isActiveAndEnabled() && Mixer()->IsPlaying(m_Voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& i_Clip, float i_VolumeScale) {
  if (!isActiveAndEnabled() || !i_Clip) return;
  AudioMixer::PlayParams params;
  params.Volume = std::max(0.0f, i_VolumeScale);
  params.Pitch = m_Pitch;
  params.InGroup = m_Group;
  // Without a group, scale 0.5 at volume 0.4 plays at 0.2, fixed when the sound starts.
  if (m_Group < 0) params.Volume *= m_Mute ? 0.0f : m_Volume;
  Mixer()->Play(i_Clip, params);
}

}  // namespace Engine
