// The adapter's initialisation over the SDK.
#include "game/ads/MAXMediation.h"

#include "game/ads/MAXAdUnits.h"

namespace ZandrelSDKSlim {

// Connects the adapter to the SDK and starts it once. SetSdk stores the SDK and passes it to the
// parts through SetRefs, so it has to come before Init. Init registers its callbacks before
// starting the SDK, and the SDK's answer leads to onSdkInitialized.
void MAXMediation::SetSdk(std::shared_ptr<IMediationSdk> i_Sdk) {
  m_Sdk = std::move(i_Sdk);
  SetRefs();
}

void MAXMediation::SetRefs() {
  MediationAdapterBase::SetRefs();
  if (MAXBanner* banner = m_Banner.Get()) banner->SetSdk(m_Sdk);
  if (MAXInterstitial* interstitial = m_Interstitial.Get()) interstitial->SetSdk(m_Sdk);
  if (MAXRewardVideo* video = m_RewardVideo.Get()) video->SetSdk(m_Sdk);
}

void MAXMediation::Init(std::function<void()> i_OnInitialized) {
  if (i_OnInitialized) m_OnInitializedCallback.Add(std::move(i_OnInitialized));
  // Without an SDK the request flag stays clear, so a later Init can still start it.
  if (!m_Sdk || m_IsInitRequested) return;
  m_IsInitRequested = true;
  // Both SDK callbacks arrive on the main thread.
  IMediationSdk::InterstitialCallbacks ready;
  // The weak token expires with the adapter, so a late callback never uses a destroyed object.
  ready.Loaded = [alive = std::weak_ptr<int>(m_Alive), this](const std::string&) {
    if (alive.lock()) m_OnInterstitialAdReadyEvent.Raise();
  };
  m_Sdk->AddInterstitialCallbacks(std::move(ready));
  m_Sdk->SetSdkKey(MAXAdUnits::SdkKey());
  m_Sdk->InitializeSdk([alive = std::weak_ptr<int>(m_Alive), this] {
    if (alive.lock()) onSdkInitialized();
  });
}

void MAXMediation::onSdkInitialized() {
  if (MAXBanner* banner = m_Banner.Get()) banner->Initialize();
  if (MAXInterstitial* interstitial = m_Interstitial.Get()) interstitial->Initialize();
  if (MAXRewardVideo* video = m_RewardVideo.Get()) video->Initialize();
  // Set after the parts are initialised and before listeners run, so they already see IsInit as
  // true.
  m_IsInit = true;
  m_OnInitializedCallback.Raise();
}

void MAXMediation::ShowMediationDebugger() {
  if (m_Sdk) m_Sdk->ShowMediationDebugger();
}

}  // namespace ZandrelSDKSlim
