// What the game sounds like: music in the lobby and during rounds, the countdown's beeps and its
// "go", the strides of the race, a correct and a wrong gesture, contestants joining and falling,
// the roulette's ticks as its icons pass, coins flying in, a round won or lost and a tournament
// won. It listens to the game's own events and plays the sounds of SoundClips through the sound
// manager; mini-games without events of their own ask SoundClips for their sounds directly.
// It also lends the music to the rewarded-video helper, which silences it while a video plays.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::UI {

class MiniGamesSearchController;

class GameSounds final : public Engine::Component {
 public:
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // An opponent's stride is heard softer than the player's.
  static constexpr float k_OpponentStepVolume = 0.35f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  class MusicSwitch;

  void phaseChanged(eGameCycleType i_Phase);
  void watchRoulette();

  std::vector<Engine::Subscription> m_Subscriptions;
  std::shared_ptr<MusicSwitch> m_MusicSwitch;
  bool m_HasPhase = false;
  eGameCycleType m_Phase = eGameCycleType::LobbyWelcome;
  // The roulette while it runs, and the icon slot its strip showed last.
  Engine::Ref<MiniGamesSearchController> m_Roulette;
  int64_t m_RouletteSlot = INT64_MIN;
};

}  // namespace ZR::Game::UI
