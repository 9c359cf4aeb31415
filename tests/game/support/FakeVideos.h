// A rewarded-video source for tests: it says whether a video is loaded, records each placement
// shown, and answers only when the test closes the video (watched to the end or not).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ads/IRewardVideoSource.h"

namespace GameTests {

class FakeVideos final : public ZR::Game::Managers::IRewardVideoSource {
 public:
  bool loaded = true;
  std::vector<std::string> placements;
  std::function<void(bool)> pending;

  bool IsRewardVideoLoaded() const override { return loaded; }
  void Show(const std::string& i_PlacementId, std::function<void(bool)> i_OnClosed) override {
    placements.push_back(i_PlacementId);
    pending = std::move(i_OnClosed);
  }
  // Answers the open video once; nothing when none is open.
  void Close(bool i_Success) {
    auto close = std::move(pending);
    pending = {};
    if (close) close(i_Success);
  }
};

}  // namespace GameTests
