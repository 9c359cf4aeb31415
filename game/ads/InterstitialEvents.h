// The callbacks of one interstitial request: the placement name and what happens when the ad
// opens, is shown, closes or fails to show.
#pragma once

#include <string>

#include "game/ads/AdCallbackList.h"
#include "game/ads/IAdNetworkError.h"

namespace ZandrelSDKSlim {

class InterstitialEvents {
 public:
  using PlacementCallback = AdCallbackList<const std::string&>::Callback;
  using FailedCallback = AdCallbackList<const std::string&, const IAdNetworkError&>::Callback;

  std::string PlacementId = "None";
  AdCallbackList<const std::string&> OpenEvent;
  AdCallbackList<const std::string&> CloseEvent;
  AdCallbackList<const std::string&> ShownEvent;
  AdCallbackList<const std::string&, const IAdNetworkError&> ShownFailEvent;

  void OnOpened() const { OpenEvent.Raise(PlacementId); }
  void OnClosed() const { CloseEvent.Raise(PlacementId); }
  void OnShownSuccess() const { ShownEvent.Raise(PlacementId); }
  void OnShownFailed(const IAdNetworkError& i_Error) const {
    ShownFailEvent.Raise(PlacementId, i_Error);
  }

  // Starts over from the global record's handlers, adds the given ones, and takes the placement
  // unless it is "None".
  void ResetCallbacks(const InterstitialEvents& i_Global, PlacementCallback i_Shown,
                      PlacementCallback i_Open, PlacementCallback i_Close,
                      FailedCallback i_ShownFail, const std::string& i_PlacementId);
  void InjectCallBacks(const InterstitialEvents& i_Other, bool i_Append);
};

}  // namespace ZandrelSDKSlim
