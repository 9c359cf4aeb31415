// The game's events, heard.
#include "game/ui/sound/GameSounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsHelperManager.h"
#include "game/ads/IMusicSwitch.h"
#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"
#include "game/gestures/GestureVerdict.h"
#include "game/managers/CoinManager.h"
#include "game/minigames/running/Road.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/lobby/Lobby.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/roulette/MiniGameIcon.h"
#include "game/ui/roulette/MiniGamesSearchController.h"

namespace ZR::Game::UI {

using Data::eGameSound;
using Data::SoundClips;

// The rewarded video silences the music source itself, not the player's stored switch: a game
// closed during the video must not come back with the player's music turned off.
class GameSounds::MusicSwitch final : public Managers::IMusicSwitch {
 public:
  bool IsMusicMuted() const override {
    const Engine::AudioSource* source = Source();
    return source != nullptr && source->mute();
  }
  void SetMusicMuted(bool i_Muted) override {
    if (Engine::AudioSource* source = Source()) source->SetMute(i_Muted);
  }

 private:
  // The music source is looked up afresh on each call, so the switch keeps no pointer that could
  // outlast the manager. Without a manager or a source, reading the mute state gives false and
  // setting it does nothing.
  static Engine::AudioSource* Source() {
    if (Managers::SoundManager::IsInstanceNull()) return nullptr;
    return Managers::SoundManager::Instance().MusicSource.Get();
  }
};

// Each handle goes into m_Subscriptions, so OnDisable can drop them all together. The handlers
// that touch this component hold a Ref and check it before use; the others need no component,
// since they only call static functions of SoundClips.
void GameSounds::OnEnable() {
  Engine::Ref<GameSounds> self(this);
  m_Subscriptions.push_back(
      Managers::GameCycleManager::UpdateListeners.Subscribe([self](eGameCycleType i_Phase) {
        if (GameSounds* live = self.Get()) live->phaseChanged(i_Phase);
      }));
  m_Subscriptions.push_back(UI::TimerGo::StepListeners.Subscribe(
      [](int i_StepIndex, int i_StepCount, const UI::TimerGo::StepData&) {
        // Step indexes count from 0: of 4 steps, 0 to 2 beep and step 3 (3 + 1 == 4) sounds the
        // "go".
        SoundClips::Play(i_StepIndex + 1 == i_StepCount ? eGameSound::CountdownGo
                                                        : eGameSound::CountdownBeep);
      }));
  m_Subscriptions.push_back(Objects::GestureVerdict::Listeners.Subscribe([](bool i_IsCorrect) {
    SoundClips::Play(i_IsCorrect ? eGameSound::CorrectGesture : eGameSound::WrongGesture);
  }));
  m_Subscriptions.push_back(MiniGames::Road::StepListeners.Subscribe(
      [](Characters::CharacterBase& i_Runner, MiniGames::Step&, int, int) {
        SoundClips::Play(eGameSound::Step, i_Runner.IsMainPlayer() ? 1.0f : k_OpponentStepVolume);
      }));
  m_Subscriptions.push_back(
      Managers::CoinManager::Instance().CoinPickUpListeners.Subscribe([](int, int i_Added) {
        // Only a gain is heard; an added amount of zero or below stays silent.
        if (i_Added > 0) SoundClips::Play(eGameSound::Coin);
      }));
  m_Subscriptions.push_back(
      Objects::Lobby::AddCharacterListeners.Subscribe([] { SoundClips::Play(eGameSound::Join); }));
  m_Subscriptions.push_back(
      Objects::Lobby::StartFallListeners.Subscribe([] { SoundClips::Play(eGameSound::Fall); }));
  m_Subscriptions.push_back(
      Managers::GameCycleManager::SearchAnimationCompletedListeners.Subscribe([self] {
        // With the reference empty, Update returns at its first check, so the ticking ends until
        // watchRoulette finds the roulette again.
        if (GameSounds* live = self.Get()) live->m_Roulette = nullptr;
      }));
  // m_MusicSwitch is the owner that keeps the switch alive for the helper; a temporary passed in
  // its place would expire at once.
  m_MusicSwitch = std::make_shared<MusicSwitch>();
  Managers::AdsHelperManager::Instance().SetMusicSwitch(m_MusicSwitch);
}

void GameSounds::OnDisable() {
  m_Subscriptions.clear();
  // The helper's registration is weak: it reads as absent from here on.
  m_MusicSwitch.reset();
  m_Roulette = nullptr;
}

void GameSounds::phaseChanged(eGameCycleType i_Phase) {
  // The cycle announces every write of its phase; a sound belongs to a change.
  if (m_HasPhase && i_Phase == m_Phase) return;
  // m_Phase already holds LobbyWelcome before anything is announced. Without this flag a first
  // LobbyWelcome would pass for a repeat and the lobby music would not be requested.
  m_HasPhase = true;
  m_Phase = i_Phase;
  switch (i_Phase) {
    case eGameCycleType::LobbyWelcome:
    case eGameCycleType::LobbySearch:
    case eGameCycleType::LobbyQualified:
      SoundClips::PlayMusic(eGameSound::MusicLobby);
      break;
    case eGameCycleType::SearchMiniGame:
      SoundClips::PlayMusic(eGameSound::MusicLobby);
      watchRoulette();
      break;
    case eGameCycleType::MiniGame:
      SoundClips::PlayMusic(eGameSound::MusicRound);
      break;
    // The result phases call Play and not PlayMusic, so this switch requests no other music until
    // a lobby or round phase follows.
    case eGameCycleType::MiniGameWin:
      SoundClips::Play(eGameSound::Win);
      break;
    case eGameCycleType::MiniGameDefeat:
      SoundClips::Play(eGameSound::Lose);
      break;
    case eGameCycleType::LobbyWinner:
      SoundClips::Play(eGameSound::TournamentWin);
      break;
  }
}

void GameSounds::watchRoulette() {
  m_Roulette = world().FindObjectOfType<MiniGamesSearchController>(true);
  // INT64_MIN means that no slot has been seen yet: the next Update that gets a slot only records
  // it, so the strip's resting position makes no tick.
  m_RouletteSlot = INT64_MIN;
}

// The roulette's strip slides under a fixed window; a tick sounds each time another icon's slot
// comes under it, so the ticks slow down as the strip does.
void GameSounds::Update() {
  MiniGamesSearchController* roulette = m_Roulette.Get();
  if (roulette == nullptr || !roulette->isActiveAndEnabled()) return;
  Engine::RectTransform* strip = roulette->m_Root.Get();
  if (strip == nullptr) return;
  const std::vector<MiniGameIcon*> icons =
      strip->gameObject().GetComponentsInChildren<MiniGameIcon>();
  // The slot width is measured between the first two icons, so fewer than two give nothing to
  // measure.
  if (icons.size() < 2) return;
  const float first = Engine::RectTransform::Ensure(icons[0]->gameObject()).anchoredPosition().x;
  const float second = Engine::RectTransform::Ensure(icons[1]->gameObject()).anchoredPosition().x;
  const float spacing = std::fabs(second - first);
  // Icons that share one position would make the division below divide by zero; written as a
  // negation, the test also turns away NaN.
  if (!(spacing > 0.0f)) return;
  // Rounds to the nearest slot, so the change falls halfway between icons. With a spacing of 200,
  // x = -290 gives floor(-0.95) = -1 and x = -310 gives floor(-1.05) = -2, which ticks. A bare
  // cast would truncate towards zero and make the slot around 0 wider than the others.
  const auto slot = static_cast<int64_t>(std::floor(strip->anchoredPosition().x / spacing + 0.5f));
  // The slots are compared once per frame, so a strip that crosses several of them within one
  // frame still ticks once.
  if (m_RouletteSlot != INT64_MIN && slot != m_RouletteSlot) {
    SoundClips::Play(eGameSound::RouletteTick);
  }
  m_RouletteSlot = slot;
}

}  // namespace ZR::Game::UI
