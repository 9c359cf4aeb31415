// The inert second network's adapter's forwarding to its parts.
#include "game/ads/IronSourceMediation.h"

#include "engine/core/GameObject.h"
#include "game/ads/IronSourceBanner.h"
#include "game/ads/IronSourceInterstitial.h"
#include "game/ads/IronSourceRewardVideo.h"

namespace ZandrelSDKSlim {

void IronSourceMediation::SetRefs() {
  if (!m_Banner) m_Banner = gameObject().GetComponentInChildren<IronSourceBanner>(true);
  if (!m_Interstitial)
    m_Interstitial = gameObject().GetComponentInChildren<IronSourceInterstitial>(true);
  if (!m_RewardVideo)
    m_RewardVideo = gameObject().GetComponentInChildren<IronSourceRewardVideo>(true);
}

bool IronSourceMediation::IsInterstitialAvailable() const {
  const IronSourceInterstitial* part = m_Interstitial.Get();
  return part != nullptr && part->IsInterstitialAvailable();
}

bool IronSourceMediation::IsRewardVideoAvailable() const {
  const IronSourceRewardVideo* part = m_RewardVideo.Get();
  return part != nullptr && part->IsRewardVideoAvailable();
}

void IronSourceMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (IronSourceBanner* part = m_Banner.Get()) part->ShowBanner(std::move(i_Events));
}

void IronSourceMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) {
  if (IronSourceInterstitial* part = m_Interstitial.Get())
    part->ShowInterstitial(std::move(i_Events));
}

void IronSourceMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) {
  if (IronSourceRewardVideo* part = m_RewardVideo.Get()) part->ShowRewardVideo(std::move(i_Events));
}

void IronSourceMediation::HideBanner() {
  if (IronSourceBanner* part = m_Banner.Get()) part->HideBanner();
}

void IronSourceMediation::DestroyBanner() {
  if (IronSourceBanner* part = m_Banner.Get()) part->DestroyBanner();
}

void IronSourceMediation::LoadInterstitial() {
  if (IronSourceInterstitial* part = m_Interstitial.Get()) part->LoadInterstitial();
}

IBanner* IronSourceMediation::Banner() const { return m_Banner.Get(); }
IInterstitial* IronSourceMediation::Interstitial() const { return m_Interstitial.Get(); }
IRewardVideo* IronSourceMediation::RewardVideo() const { return m_RewardVideo.Get(); }

void IronSourceMediation::Init(std::function<void()>) {
  // Nothing connects this adapter to an SDK: it never initialises and never calls back.
}

}  // namespace ZandrelSDKSlim
