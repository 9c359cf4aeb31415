// What the ads did in a session, counted from the ads manager's global records: interstitials
// and rewarded videos shown, videos that earned their reward, banners shown, and the coins the
// level-complete videos earned (the reward claim is worth Simple x RewardX coins).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace ZandrelSDKSlim {

class AdsTally final : public Engine::Component {
 public:
  int InterstitialsShown = 0;
  int RewardedVideosShown = 0;
  int RewardedVideosRewarded = 0;
  int BannersShown = 0;
  int CoinsFromVideos = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t m_Ids[4] = {0, 0, 0, 0};
};

}  // namespace ZandrelSDKSlim
