// The mediation adapter the ads manager binds to: the SDK behind IMediationSdk, with a banner,
// an interstitial and a rewarded-video part among its children. Operations go one to one to the
// parts; initialisation sets the SDK key, starts the SDK and, once it is ready, initialises the
// parts, marks itself initialised and tells its listeners.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ads/IMediationNetwork.h"
#include "game/ads/IMediationSdk.h"

namespace ZandrelSDKSlim {

class MAXBanner;
class MAXInterstitial;
class MAXRewardVideo;

class MAXMediation final : public Engine::Component, public IMediationNetwork {
 public:
  // The SDK the adapter and its parts call; set before Init.
  void SetSdk(std::shared_ptr<IMediationSdk> i_Sdk);
  const std::shared_ptr<IMediationSdk>& Sdk() const { return m_Sdk; }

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
  void ShowMediationDebugger() override;
  void OnApplicationPause(bool) override {}
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
  Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }
  IBanner* Banner() const override;
  IInterstitial* Interstitial() const override;
  IRewardVideo* RewardVideo() const override;

 protected:
  void Awake() override;

 private:
  void onSdkInitialized();

  std::shared_ptr<IMediationSdk> m_Sdk;
  Engine::Ref<MAXBanner> m_Banner;
  Engine::Ref<MAXInterstitial> m_Interstitial;
  Engine::Ref<MAXRewardVideo> m_RewardVideo;
  Engine::Event<> m_OnInterstitialAdReadyEvent;
  Engine::Event<> m_OnInitializedCallback;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
  bool m_IsInit = false;
  bool m_IsInitRequested = false;
};

}  // namespace ZandrelSDKSlim
