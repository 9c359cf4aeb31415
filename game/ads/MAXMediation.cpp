// The adapter's initialisation and its forwarding to the format parts.
#include "game/ads/MAXMediation.h"

#include "engine/core/GameObject.h"
#include "game/ads/MAXAdUnits.h"
#include "game/ads/MAXBanner.h"
#include "game/ads/MAXInterstitial.h"
#include "game/ads/MAXRewardVideo.h"

namespace ZandrelSDKSlim {

void MAXMediation::Awake() { SetRefs(); }

void MAXMediation::SetSdk(std::shared_ptr<IMediationSdk> i_Sdk) {
  m_Sdk = std::move(i_Sdk);
  SetRefs();
}

void MAXMediation::SetRefs() {
  if (!m_Banner) m_Banner = gameObject().GetComponentInChildren<MAXBanner>(true);
  if (!m_Interstitial) m_Interstitial = gameObject().GetComponentInChildren<MAXInterstitial>(true);
  if (!m_RewardVideo) m_RewardVideo = gameObject().GetComponentInChildren<MAXRewardVideo>(true);
  if (MAXBanner* banner = m_Banner.Get()) banner->SetSdk(m_Sdk);
  if (MAXInterstitial* interstitial = m_Interstitial.Get()) interstitial->SetSdk(m_Sdk);
  if (MAXRewardVideo* video = m_RewardVideo.Get()) video->SetSdk(m_Sdk);
}

void MAXMediation::Init(std::function<void()> i_OnInitialized) {
  if (i_OnInitialized) m_OnInitializedCallback.Add(std::move(i_OnInitialized));
  if (!m_Sdk || m_IsInitRequested) return;
  m_IsInitRequested = true;
  // Both SDK callbacks arrive on the main thread.
  IMediationSdk::InterstitialCallbacks ready;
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
  m_IsInit = true;
  m_OnInitializedCallback.Raise();
}

bool MAXMediation::IsInterstitialAvailable() const {
  const MAXInterstitial* interstitial = m_Interstitial.Get();
  return interstitial != nullptr && interstitial->IsInterstitialAvailable();
}

bool MAXMediation::IsRewardVideoAvailable() const {
  const MAXRewardVideo* video = m_RewardVideo.Get();
  return video != nullptr && video->IsRewardVideoAvailable();
}

void MAXMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (MAXBanner* banner = m_Banner.Get()) banner->ShowBanner(std::move(i_Events));
}

void MAXMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) {
  if (MAXInterstitial* interstitial = m_Interstitial.Get()) {
    interstitial->ShowInterstitial(std::move(i_Events));
  }
}

void MAXMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) {
  if (MAXRewardVideo* video = m_RewardVideo.Get()) video->ShowRewardVideo(std::move(i_Events));
}

void MAXMediation::HideBanner() {
  if (MAXBanner* banner = m_Banner.Get()) banner->HideBanner();
}

void MAXMediation::DestroyBanner() {
  if (MAXBanner* banner = m_Banner.Get()) banner->DestroyBanner();
}

void MAXMediation::LoadInterstitial() {
  if (MAXInterstitial* interstitial = m_Interstitial.Get()) interstitial->LoadInterstitial();
}

void MAXMediation::ShowMediationDebugger() {
  if (m_Sdk) m_Sdk->ShowMediationDebugger();
}

IBanner* MAXMediation::Banner() const { return m_Banner.Get(); }
IInterstitial* MAXMediation::Interstitial() const { return m_Interstitial.Get(); }
IRewardVideo* MAXMediation::RewardVideo() const { return m_RewardVideo.Get(); }

}  // namespace ZandrelSDKSlim
