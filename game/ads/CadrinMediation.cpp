// The development mock adapter's forwarding to its parts.
#include "game/ads/CadrinMediation.h"

#include "engine/core/GameObject.h"
#include "game/ads/CadrinBanner.h"
#include "game/ads/CadrinInterstitial.h"
#include "game/ads/CadrinRewardVideo.h"

namespace ZandrelSDKSlim {

void CadrinMediation::SetRefs() {
  if (!m_Banner) m_Banner = gameObject().GetComponentInChildren<CadrinBanner>(true);
  if (!m_Interstitial)
    m_Interstitial = gameObject().GetComponentInChildren<CadrinInterstitial>(true);
  if (!m_RewardVideo) m_RewardVideo = gameObject().GetComponentInChildren<CadrinRewardVideo>(true);
}

bool CadrinMediation::IsInterstitialAvailable() const {
  const CadrinInterstitial* part = m_Interstitial.Get();
  return part != nullptr && part->IsInterstitialAvailable();
}

bool CadrinMediation::IsRewardVideoAvailable() const {
  const CadrinRewardVideo* part = m_RewardVideo.Get();
  return part != nullptr && part->IsRewardVideoAvailable();
}

void CadrinMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (CadrinBanner* part = m_Banner.Get()) part->ShowBanner(std::move(i_Events));
}

void CadrinMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) {
  if (CadrinInterstitial* part = m_Interstitial.Get()) part->ShowInterstitial(std::move(i_Events));
}

void CadrinMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) {
  if (CadrinRewardVideo* part = m_RewardVideo.Get()) part->ShowRewardVideo(std::move(i_Events));
}

void CadrinMediation::HideBanner() {
  if (CadrinBanner* part = m_Banner.Get()) part->HideBanner();
}

void CadrinMediation::DestroyBanner() {
  if (CadrinBanner* part = m_Banner.Get()) part->DestroyBanner();
}

void CadrinMediation::LoadInterstitial() {
  if (CadrinInterstitial* part = m_Interstitial.Get()) part->LoadInterstitial();
}

IBanner* CadrinMediation::Banner() const { return m_Banner.Get(); }
IInterstitial* CadrinMediation::Interstitial() const { return m_Interstitial.Get(); }
IRewardVideo* CadrinMediation::RewardVideo() const { return m_RewardVideo.Get(); }

void CadrinMediation::Init(std::function<void()> i_OnInitialized) {
  if (i_OnInitialized) m_OnInitializedCallback.Add(std::move(i_OnInitialized));
  if (IBanner* part = Banner()) part->Initialize();
  if (IInterstitial* part = Interstitial()) part->Initialize();
  if (IRewardVideo* part = RewardVideo()) part->Initialize();
  m_IsInit = true;
  m_OnInitializedCallback.Raise();
}

}  // namespace ZandrelSDKSlim
