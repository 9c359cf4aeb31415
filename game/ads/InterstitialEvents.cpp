// Resetting and combining the interstitial request's callbacks.
#include "game/ads/InterstitialEvents.h"

#include <utility>

namespace ZandrelSDKSlim {

// Rebuilds a request's handler lists from a shared record plus the caller's own handlers, with
// InjectCallBacks doing the copying for a fresh start or an append.
void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_Global,
                                        PlacementCallback i_Shown, PlacementCallback i_Open,
                                        PlacementCallback i_Close, FailedCallback i_ShownFail,
                                        const std::string& i_PlacementId) {
  // Has to come first: it empties the four lists and would discard any handlers added before it.
  InjectCallBacks(i_Global, false);
  ShownEvent.Add(std::move(i_Shown));
  OpenEvent.Add(std::move(i_Open));
  CloseEvent.Add(std::move(i_Close));
  ShownFailEvent.Add(std::move(i_ShownFail));
  // With "None" the record keeps the placement it already had, even one from an earlier request.
  if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_Other, bool i_Append) {
  if (!i_Append) {
    OpenEvent = {};
    CloseEvent = {};
    ShownEvent = {};
    ShownFailEvent = {};
  }
  OpenEvent.Append(i_Other.OpenEvent);
  CloseEvent.Append(i_Other.CloseEvent);
  ShownEvent.Append(i_Other.ShownEvent);
  ShownFailEvent.Append(i_Other.ShownFailEvent);
}

}  // namespace ZandrelSDKSlim
