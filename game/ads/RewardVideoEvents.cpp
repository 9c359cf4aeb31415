// Resetting and combining the rewarded-video request's callbacks.
#include "game/ads/RewardVideoEvents.h"

#include <utility>

namespace ZandrelSDKSlim {

// Fills a request's callback lists, either from scratch or on top of what they hold.
// ResetCallbacks first replaces the lists with the global callbacks, then adds the request's own,
// so both are told.
void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_Global,
                                       PlacementCallback i_Success, PlacementCallback i_Open,
                                       CloseCallback i_Close, FailedCallback i_Fail,
                                       const std::string& i_PlacementId) {
  InjectCallBacks(i_Global, false);
  SuccessEvent.Add(std::move(i_Success));
  OpenEvent.Add(std::move(i_Open));
  CloseEvent.Add(std::move(i_Close));
  FailEvent.Add(std::move(i_Fail));
  // "None" means no name was given, and the current placement stays.
  if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append) {
  // i_Other must not be this object here: its lists would be emptied before they are copied.
  // PlacementId is not copied.
  if (!i_Append) {
    SuccessEvent = {};
    OpenEvent = {};
    CloseEvent = {};
    FailEvent = {};
  }
  SuccessEvent.Append(i_Other.SuccessEvent);
  OpenEvent.Append(i_Other.OpenEvent);
  CloseEvent.Append(i_Other.CloseEvent);
  FailEvent.Append(i_Other.FailEvent);
}

}  // namespace ZandrelSDKSlim
