// Resetting and combining the banner request's callbacks.
#include "game/ads/BannerEvents.h"

#include <utility>

namespace ZandrelSDKSlim {

// Rebuilds one reused record for each banner request: the global handlers first, then the caller's
// own. ResetCallbacks relies on InjectCallBacks with i_Append false to empty the four lists;
// appending instead would leave earlier requests' handlers in place, and they would be raised
// again.
void BannerEvents::ResetCallbacks(const BannerEvents& i_Global, PlacementCallback i_Shown,
                                  PlacementCallback i_Hidden, FailedCallback i_Failed,
                                  PlacementCallback i_Destroyed, const std::string& i_PlacementId) {
  InjectCallBacks(i_Global, false);
  ShownEvent.Add(std::move(i_Shown));
  HiddenEvent.Add(std::move(i_Hidden));
  FailedEvent.Add(std::move(i_Failed));
  DestroyedEvent.Add(std::move(i_Destroyed));
  // After "Home", a request with "None" still reports "Home".
  if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

void BannerEvents::InjectCallBacks(const BannerEvents& i_Other, bool i_Append) {
  if (!i_Append) {
    DestroyedEvent = {};
    ShownEvent = {};
    HiddenEvent = {};
    FailedEvent = {};
  }
  DestroyedEvent.Append(i_Other.DestroyedEvent);
  ShownEvent.Append(i_Other.ShownEvent);
  HiddenEvent.Append(i_Other.HiddenEvent);
  FailedEvent.Append(i_Other.FailedEvent);
}

}  // namespace ZandrelSDKSlim
