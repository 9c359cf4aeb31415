// The mock's initialisation: at once.
#include "game/ads/CadrinMediation.h"

namespace ZandrelSDKSlim {

// Queues the callback, initialises whichever parts exist, and sets m_IsInit before raising the
// list, so handlers run with the flag already set.
void CadrinMediation::Init(std::function<void()> i_OnInitialized) {
  if (i_OnInitialized) m_OnInitializedCallback.Add(std::move(i_OnInitialized));
  if (IBanner* part = Banner()) part->Initialize();
  if (IInterstitial* part = Interstitial()) part->Initialize();
  if (IRewardVideo* part = RewardVideo()) part->Initialize();
  m_IsInit = true;
  m_OnInitializedCallback.Raise();
}

}  // namespace ZandrelSDKSlim
