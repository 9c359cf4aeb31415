// The inert second network's adapter: forwards to its three parts, found among its children.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ads/IMediationNetwork.h"

namespace ZandrelSDKSlim {

class IronSourceBanner;
class IronSourceInterstitial;
class IronSourceRewardVideo;

class IronSourceMediation final : public Engine::Component, public IMediationNetwork {
 public:
  bool IsInit() const override { return m_IsInit; }
  void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
  void Init(std::function<void()> i_OnInitialized) override;
  void OnValidate() override { SetRefs(); }
  void SetRefs() override;
  bool IsInterstitialAvailable() const override;
  bool IsRewardVideoAvailable() const override;
  void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events) override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  void ShowMediationDebugger() override {}
  void OnApplicationPause(bool) override {}
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
  Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }
  IBanner* Banner() const override;
  IInterstitial* Interstitial() const override;
  IRewardVideo* RewardVideo() const override;

 protected:
  void Awake() override { SetRefs(); }

 private:
  Engine::Ref<IronSourceBanner> m_Banner;
  Engine::Ref<IronSourceInterstitial> m_Interstitial;
  Engine::Ref<IronSourceRewardVideo> m_RewardVideo;
  Engine::Event<> m_OnInterstitialAdReadyEvent;
  Engine::Event<> m_OnInitializedCallback;
  bool m_IsInit = false;
};

}  // namespace ZandrelSDKSlim
