// The banner over the SDK's banner calls.
#include "game/ads/MAXBanner.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MAXAdUnits.h"

namespace ZandrelSDKSlim {

// Passes banner requests to the SDK and tells their outcome to the events record of the latest
// request. The SDK must be set before Initialize, which registers the failure callback once.
// ShowBanner takes the new record, creates the banner if none has been requested since the last
// DestroyBanner, and shows it.
void MAXBanner::Initialize() {
  if (m_IsInitialized || !m_Sdk) return;
  m_IsInitialized = true;
  // The SDK delivers banner callbacks on the main thread.
  IMediationSdk::BannerCallbacks callbacks;
  // The token is checked before this is touched, since the callback may outlive the part.
  callbacks.LoadFailed = [alive = Token(), this](const std::string& i_Unit, int i_Code) {
    if (alive.lock()) onLoadFailed(i_Unit, i_Code);
  };
  m_Sdk->AddBannerCallbacks(std::move(callbacks));
}

void MAXBanner::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (!i_Events) {
    Engine::Log::Error("MAXBanner.ShowBanner: a banner request needs its events record");
    return;
  }
  // Replaced even when the banner is already up: later failures, hides and destroys go to this
  // record, not to the earlier one.
  m_BannerEventsDummy = std::move(i_Events);
  if (!m_Sdk) return;
  const std::string unit = MAXAdUnits::Banner();
  if (!m_IsBannerRequested) {
    m_IsBannerRequested = true;
    m_Sdk->DestroyBanner(unit);
    m_Sdk->CreateBanner(unit, IMediationSdk::BannerPosition::BottomCenter);
    m_Sdk->SetBannerBackgroundColor(unit, Engine::Color::white());
    const std::string& placement = m_BannerEventsDummy->PlacementId;
    // Set only on creation, so a later request keeps the first placement until DestroyBanner.
    m_Sdk->SetBannerPlacement(unit, placement == "None" ? AndroidPlacementId : placement);
  }
  m_Sdk->ShowBanner(unit);
  m_BannerEventsDummy->OnShown();
}

void MAXBanner::HideBanner() {
  if (m_Sdk) m_Sdk->HideBanner(MAXAdUnits::Banner());
  raise(&BannerEvents::OnHidden);
}

void MAXBanner::DestroyBanner() {
  if (m_Sdk) m_Sdk->DestroyBanner(MAXAdUnits::Banner());
  m_IsBannerRequested = false;
  raise(&BannerEvents::OnDestroyed);
  raise(&BannerEvents::OnHidden);
}

void MAXBanner::SimulateFailedBannerLoad() {
  // With no request made yet there is no record to fail, so one wired to the global callbacks is
  // made.
  if (!m_BannerEventsDummy) {
    m_BannerEventsDummy = std::make_shared<BannerEvents>();
    m_BannerEventsDummy->InjectCallBacks(AdsManager::BannerEventsGlobal, false);
  }
  onLoadFailed(MAXAdUnits::Banner(), 100);
}

void MAXBanner::onLoadFailed(const std::string& i_AdUnitId, int i_ErrorCode) {
  if (m_BannerEventsDummy) m_BannerEventsDummy->OnFailed(IAdNetworkError(i_ErrorCode, i_AdUnitId));
}

void MAXBanner::raise(void (BannerEvents::*i_Raise)() const) const {
  if (m_BannerEventsDummy) ((*m_BannerEventsDummy).*i_Raise)();
}

}  // namespace ZandrelSDKSlim
