// The callbacks of one rewarded-video request: the placement name and what happens when the
// reward is granted, the video opens, closes (with whether it was rewarded) or fails.
#pragma once

#include <string>

#include "game/ads/AdCallbackList.h"
#include "game/ads/IAdNetworkError.h"

namespace ZandrelSDKSlim {

class RewardVideoEvents {
 public:
  using PlacementCallback = AdCallbackList<const std::string&>::Callback;
  using CloseCallback = AdCallbackList<const std::string&, bool>::Callback;
  using FailedCallback = AdCallbackList<const std::string&, const IAdNetworkError&>::Callback;

  std::string PlacementId = "None";
  AdCallbackList<const std::string&> SuccessEvent;
  AdCallbackList<const std::string&> OpenEvent;
  AdCallbackList<const std::string&, bool> CloseEvent;
  AdCallbackList<const std::string&, const IAdNetworkError&> FailEvent;

  void OnSuccess() const { SuccessEvent.Raise(PlacementId); }
  void OnOpened() const { OpenEvent.Raise(PlacementId); }
  void OnClosed(bool i_IsRVSuccess) const { CloseEvent.Raise(PlacementId, i_IsRVSuccess); }
  void OnFailed(const IAdNetworkError& i_Error) const { FailEvent.Raise(PlacementId, i_Error); }

  void ResetCallbacks(const RewardVideoEvents& i_Global, PlacementCallback i_Success,
                      PlacementCallback i_Open, CloseCallback i_Close, FailedCallback i_Fail,
                      const std::string& i_PlacementId);
  void InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append);
};

}  // namespace ZandrelSDKSlim
