// The framework's sound manager: three sources (music, game effects, interface effects), the
// player's stored music and effects switches applied to them (when it wakes and on every change),
// and clips played on request. The effects switch silences both effect sources, so the click
// of a button goes quiet with it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZR::Game::Managers {
class SoundManager;
}

namespace ZandrelSDKSlim::SoundManagerV1 {

class SoundManagerBase : public Singleton<ZR::Game::Managers::SoundManager> {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::SoundManager;

  // Editor-set.
  Engine::Ref<Engine::AudioSource> MusicSource;
  Engine::Ref<Engine::AudioSource> SFXGameAudioSource;
  Engine::Ref<Engine::AudioSource> SFXUIAudioSource;
  Engine::AudioClipPtr UIClickSFX;

  // The stored switches "IsMusicMuted" and "IsSFXMuted"; writing one does not apply it (the
  // Set...Mute operations do both).
  bool IsMusicMuted() const;
  void SetIsMusicMuted(bool i_Muted);
  bool IsSFXMuted() const;
  void SetIsSFXMuted(bool i_Muted);

  // --- overridable operations, in slot order --------------------------------------------------
  // The game was reset; the sounds go on.
  virtual void OnGameReset() {}
  // UIClickSFX once on the interface source.
  virtual void PlayUIClickSound();
  // `i_Clip` once on the game-effects source at `i_VolumeScale`; nothing unless the scale is
  // above 0.
  virtual void PlaySFX(const Engine::AudioClipPtr& i_Clip, float i_VolumeScale);
  // Makes `i_Clip` the music, then starts it.
  virtual void PlayMusic(const Engine::AudioClipPtr& i_Clip);
  // Starts the music source's clip.
  virtual void PlayMusic();
  virtual void ToggleMusicMute();
  virtual void SetMusicMute(bool i_Mute);
  virtual void ToggleSFXMute();
  virtual void SetSFXMute(bool i_Mute);

 protected:
  SoundManagerBase() = default;

  void OnAwakeEvent() override;
  void OnEnable() override;
  void OnDisable() override;

  // The stored switches onto the three sources.
  void ApplyMuteState();

 private:
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZandrelSDKSlim::SoundManagerV1
