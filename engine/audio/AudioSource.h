// A sound emitter on a scene object, as the engines players know have it: a clip played once or
// in a loop (Play, Stop, isPlaying), one-shots laid over it (PlayOneShot), and a volume, a pitch
// and a mute switch that act at once on everything it is playing, one-shots included. Disabling
// the source stops its sounds.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource final : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return m_Volume; }
  void SetVolume(float i_Volume);
  float pitch() const { return m_Pitch; }
  // Applies to the clip playing now and to later sounds.
  void SetPitch(float i_Pitch);
  bool mute() const { return m_Mute; }
  void SetMute(bool i_Mute);

  // Starts `clip` from its beginning (a clip already playing restarts). Nothing while disabled.
  void Play();
  void Stop();
  bool isPlaying() const;
  // `i_Clip` once at `i_VolumeScale` of the source's volume, over whatever else plays.
  void PlayOneShot(const AudioClipPtr& i_Clip, float i_VolumeScale = 1.0f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioMixer* Mixer() const;
  void ApplyGroup();

  float m_Volume = 1.0f;
  float m_Pitch = 1.0f;
  bool m_Mute = false;
  AudioMixer::Group m_Group = -1;
  AudioMixer::Voice m_Voice = 0;
};

}  // namespace Engine
