// What every mediation adapter does alike: it finds its banner, interstitial and rewarded-video
// parts among its children and forwards the adapter's operations to them one to one. An adapter
// adds how it initialises (and anything else its network does differently).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IMediationNetwork.h"

namespace ZandrelSDKSlim {

// Gives an adapter its three parts and passes the interface's calls on to them. The parts are
// looked up among the children when the component awakes or is validated, and each call then goes
// to the matching part. A missing part is tolerated: availability is false, and show, hide,
// destroy and load calls do nothing. The initialised flag and both events are shared with the
// derived adapter, which has to set and raise them itself, as nothing here does.
template <class TBanner, class TInterstitial, class TRewardVideo>
class MediationAdapterBase : public Engine::Component, public IMediationNetwork {
 public:
  bool IsInit() const override { return m_IsInit; }
  void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
  void OnValidate() override { SetRefs(); }
  void SetRefs() override {
    // A reference that is already set is kept, so calling SetRefs repeatedly only fills the gaps.
    if (!m_Banner) m_Banner = gameObject().template GetComponentInChildren<TBanner>(true);
    if (!m_Interstitial) {
      m_Interstitial = gameObject().template GetComponentInChildren<TInterstitial>(true);
    }
    if (!m_RewardVideo) {
      m_RewardVideo = gameObject().template GetComponentInChildren<TRewardVideo>(true);
    }
  }
  bool IsInterstitialAvailable() const override {
    const TInterstitial* part = m_Interstitial.Get();
    return part != nullptr && part->IsInterstitialAvailable();
  }
  bool IsRewardVideoAvailable() const override {
    const TRewardVideo* part = m_RewardVideo.Get();
    return part != nullptr && part->IsRewardVideoAvailable();
  }
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override {
    if (TBanner* part = m_Banner.Get()) part->ShowBanner(std::move(i_Events));
  }
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) override {
    if (TInterstitial* part = m_Interstitial.Get()) part->ShowInterstitial(std::move(i_Events));
  }
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) override {
    if (TRewardVideo* part = m_RewardVideo.Get()) part->ShowRewardVideo(std::move(i_Events));
  }
  void HideBanner() override {
    if (TBanner* part = m_Banner.Get()) part->HideBanner();
  }
  void DestroyBanner() override {
    if (TBanner* part = m_Banner.Get()) part->DestroyBanner();
  }
  void LoadInterstitial() override {
    if (TInterstitial* part = m_Interstitial.Get()) part->LoadInterstitial();
  }
  // The debugger and pause calls do nothing by default; an adapter whose network supports them
  // overrides them.
  void ShowMediationDebugger() override {}
  void OnApplicationPause(bool) override {}
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
  Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }
  // These three return null when the part was not found, so callers must check the pointer.
  IBanner* Banner() const override { return m_Banner.Get(); }
  IInterstitial* Interstitial() const override { return m_Interstitial.Get(); }
  IRewardVideo* RewardVideo() const override { return m_RewardVideo.Get(); }

 protected:
  MediationAdapterBase() = default;
  // SetRefs is virtual, so an adapter that overrides it also has its own wiring run here and in
  // OnValidate.
  void Awake() override { SetRefs(); }

  Engine::Ref<TBanner> m_Banner;
  Engine::Ref<TInterstitial> m_Interstitial;
  Engine::Ref<TRewardVideo> m_RewardVideo;
  Engine::Event<> m_OnInterstitialAdReadyEvent;
  Engine::Event<> m_OnInitializedCallback;
  bool m_IsInit = false;
};

}  // namespace ZandrelSDKSlim
