// The mediation adapter the ads manager binds to: the SDK behind IMediationSdk, with a banner,
// an interstitial and a rewarded-video part among its children. Initialisation sets the SDK key,
// starts the SDK and, once it is ready, initialises the parts, marks itself initialised and tells
// its listeners; every interstitial the SDK loads is announced as ready.
#pragma once

#include <functional>
#include <memory>

#include "game/ads/IMediationSdk.h"
#include "game/ads/MAXBanner.h"
#include "game/ads/MAXInterstitial.h"
#include "game/ads/MAXRewardVideo.h"
#include "game/ads/MediationAdapterBase.h"

namespace ZandrelSDKSlim {

class MAXMediation final : public MediationAdapterBase<MAXBanner, MAXInterstitial, MAXRewardVideo> {
 public:
  // The SDK the adapter and its parts call; set before Init.
  void SetSdk(std::shared_ptr<IMediationSdk> i_Sdk);
  const std::shared_ptr<IMediationSdk>& Sdk() const { return m_Sdk; }

  void Init(std::function<void()> i_OnInitialized) override;
  void SetRefs() override;
  void ShowMediationDebugger() override;

 private:
  void onSdkInitialized();

  std::shared_ptr<IMediationSdk> m_Sdk;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
  bool m_IsInitRequested = false;
};

}  // namespace ZandrelSDKSlim
