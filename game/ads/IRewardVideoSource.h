// What the rewarded-video helper needs of whoever can actually play rewarded videos (the ads
// manager, once it exists, registers itself through this): whether one is ready, and playing one.
#pragma once

#include <functional>
#include <string>

namespace ZR::Game::Managers {

class IRewardVideoSource {
 public:
  virtual ~IRewardVideoSource() = default;

  virtual bool IsRewardVideoLoaded() const = 0;
  // Plays a rewarded video for the placement; onClosed(true) when the player earned the reward,
  // onClosed(false) when the video failed or was skipped. Called on the main thread.
  virtual void Show(const std::string& i_PlacementId, std::function<void(bool)> i_OnClosed) = 0;
};

}  // namespace ZR::Game::Managers
