// The callbacks of one banner request: the placement name and what happens when the banner is
// shown, hidden, destroyed or fails. The ads manager keeps one record for every request and a
// global record whose listeners hear every request.
#pragma once

#include <string>

#include "game/ads/AdCallbackList.h"
#include "game/ads/IAdNetworkError.h"

namespace ZandrelSDKSlim {

class BannerEvents {
 public:
  using PlacementCallback = AdCallbackList<const std::string&>::Callback;
  using FailedCallback = AdCallbackList<const std::string&, const IAdNetworkError&>::Callback;

  std::string PlacementId = "None";
  AdCallbackList<const std::string&> DestroyedEvent;
  AdCallbackList<const std::string&> ShownEvent;
  AdCallbackList<const std::string&> HiddenEvent;
  AdCallbackList<const std::string&, const IAdNetworkError&> FailedEvent;

  void OnShown() const { ShownEvent.Raise(PlacementId); }
  void OnHidden() const { HiddenEvent.Raise(PlacementId); }
  void OnDestroyed() const { DestroyedEvent.Raise(PlacementId); }
  void OnFailed(const IAdNetworkError& i_Error) const { FailedEvent.Raise(PlacementId, i_Error); }

  // Starts over from the global record's handlers, adds the given ones, and takes the placement
  // unless it is "None" (the previous one stays then).
  void ResetCallbacks(const BannerEvents& i_Global, PlacementCallback i_Shown,
                      PlacementCallback i_Hidden, FailedCallback i_Failed,
                      PlacementCallback i_Destroyed, const std::string& i_PlacementId);
  // With i_Append adds the other record's handlers, otherwise takes them instead of its own.
  void InjectCallBacks(const BannerEvents& i_Other, bool i_Append);
};

}  // namespace ZandrelSDKSlim
