// The sound manager's switches and playback.
#include "game/core/SoundManagerBase.h"

#include "game/core/GameManagerBase.h"
#include "game/core/SoundManager.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim::SoundManagerV1 {
namespace {

// The switches live only in the storage singleton; this class keeps no copy, so each query reads
// the stored value.
ZR::Game::Managers::StorageManager& Storage() {
  return ZR::Game::Managers::StorageManager::Instance();
}

}  // namespace

bool SoundManagerBase::IsMusicMuted() const { return Storage().IsMusicMuted(); }
void SoundManagerBase::SetIsMusicMuted(bool i_Muted) { Storage().SetIsMusicMuted(i_Muted); }
bool SoundManagerBase::IsSFXMuted() const { return Storage().IsSFXMuted(); }
void SoundManagerBase::SetIsSFXMuted(bool i_Muted) { Storage().SetIsSFXMuted(i_Muted); }

void SoundManagerBase::OnAwakeEvent() { ApplyMuteState(); }

void SoundManagerBase::OnEnable() {
  Engine::Ref<SoundManagerBase> self(this);
  // The handler looks the manager up through a Ref on each reset and does nothing if that yields
  // null, instead of relying on a raw `this`.
  m_ResetSubscription = GameManagerBase::OnGameReset.Subscribe([self] {
    if (SoundManagerBase* live = self.Get()) live->OnGameReset();
  });
}

// Ends what OnEnable began, so resets reach the manager only between the two calls.
void SoundManagerBase::OnDisable() { m_ResetSubscription.Reset(); }

void SoundManagerBase::ApplyMuteState() {
  const bool music = IsMusicMuted();
  const bool effects = IsSFXMuted();
  // A source that is not set is skipped, and the others still get their state.
  if (Engine::AudioSource* source = MusicSource.Get()) source->SetMute(music);
  if (Engine::AudioSource* source = SFXGameAudioSource.Get()) source->SetMute(effects);
  if (Engine::AudioSource* source = SFXUIAudioSource.Get()) source->SetMute(effects);
}

void SoundManagerBase::PlayUIClickSound() {
  if (Engine::AudioSource* source = SFXUIAudioSource.Get()) source->PlayOneShot(UIClickSFX);
}

void SoundManagerBase::PlaySFX(const Engine::AudioClipPtr& i_Clip, float i_VolumeScale) {
  // Written as a negation so that NaN is rejected too: `NaN > 0` is false, whereas a `<= 0` test
  // would let it through. There is no upper limit; 1.5 passes unchanged.
  if (!(i_VolumeScale > 0.0f)) return;
  if (Engine::AudioSource* source = SFXGameAudioSource.Get()) {
    source->PlayOneShot(i_Clip, i_VolumeScale);
  }
}

void SoundManagerBase::PlayMusic(const Engine::AudioClipPtr& i_Clip) {
  if (Engine::AudioSource* source = MusicSource.Get()) source->clip = i_Clip;
  // Virtual call, so an override of the version without arguments also governs this one.
  PlayMusic();
}

void SoundManagerBase::PlayMusic() {
  if (Engine::AudioSource* source = MusicSource.Get()) source->Play();
}

void SoundManagerBase::ToggleMusicMute() { SetMusicMute(!IsMusicMuted()); }

void SoundManagerBase::SetMusicMute(bool i_Mute) {
  // Must come first: ApplyMuteState reads the switch back from storage and would otherwise apply
  // the old value.
  SetIsMusicMuted(i_Mute);
  ApplyMuteState();
}

// Flips the stored switch, not the sources' mute state: stored false becomes true.
void SoundManagerBase::ToggleSFXMute() { SetSFXMute(!IsSFXMuted()); }

void SoundManagerBase::SetSFXMute(bool i_Mute) {
  SetIsSFXMuted(i_Mute);
  ApplyMuteState();
}

}  // namespace ZandrelSDKSlim::SoundManagerV1
