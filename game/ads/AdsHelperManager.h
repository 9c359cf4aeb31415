// The game's entry to rewarded videos: whether one is ready, and showing one with the music
// silenced for its length. A plain object made on first use and kept for the process. The video
// source and the music switch are registered by their owners (the ads and sound managers); with
// no source, no video is ever ready and a request returns without an answer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/IMusicSwitch.h"
#include "game/ads/IRewardVideoSource.h"

namespace ZR::Game::Managers {

class AdsHelperManager final {
 public:
  using RewardVideoClose = std::function<void(bool i_IsRVSuccess)>;

  // The one instance, created on first access (a test fixture's reset forgets it and its
  // registrations).
  static AdsHelperManager& Instance();

  bool IsRewardVideoLoaded() const;
  // With no video ready, returns at once and never calls back. Otherwise remembers whether music
  // was muted, mutes it, and shows the video; when it closes, the music state is restored and
  // then i_RewardVideoClose learns whether the reward was earned. A source that reports the
  // close more than once is heard only the first time.
  void ShowRewardVideo(const std::string& i_PlacementId, RewardVideoClose i_RewardVideoClose);

  // Registrations are weak: a source or switch that goes away reads as absent.
  void SetRewardVideoSource(std::weak_ptr<IRewardVideoSource> i_Source);
  void SetMusicSwitch(std::weak_ptr<IMusicSwitch> i_Switch);

 private:
  AdsHelperManager() = default;

  std::weak_ptr<IRewardVideoSource> m_Source;
  std::weak_ptr<IMusicSwitch> m_Music;
};

}  // namespace ZR::Game::Managers
