// The mediation adapter's rewarded video: loads as soon as it is initialised and after every
// close or display failure; shows only when one is ready (nothing happens otherwise). Every SDK
// notification is brought to the main thread; the close is reported 0.05 s after the ad hid, so
// a reward that the SDK reports just after the hide still counts.
#pragma once

#include <memory>
#include <string>

#include "game/ads/IRewardVideo.h"
#include "game/ads/MAXFormatBase.h"

namespace ZandrelSDKSlim {

class MAXRewardVideo final : public MAXFormatBase, public IRewardVideo {
 public:
  static constexpr float k_CloseDelaySeconds = 0.05f;

  bool IsRVSuccess() const { return m_IsRVSuccess; }

  void Initialize() override;
  bool IsRewardVideoAvailable() const override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) override;
  void SimulateShownSuccessAndClose() override;
  void SimulateFailedRewardVideoLoad() override;

 private:
  void load();
  void ensureEvents();
  void onDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode);
  void onDisplayed();
  void onReward();
  void onHidden();
  void closeAfterHide();

  std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;
  bool m_IsRVSuccess = false;
  bool m_IsInitialized = false;
};

}  // namespace ZandrelSDKSlim
