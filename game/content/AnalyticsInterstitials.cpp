// Analytics interstitial requests, passed to the ads manager.
#include "game/content/AnalyticsInterstitials.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/services/AnalyticsManagerBase.h"

namespace ZR::Game::Content {

// The event is static and outlives this component, so the subscription is held only while the
// component is enabled.
void AnalyticsInterstitials::OnEnable() {
  using Request = ZandrelSDKSlim::AnalyticsManagerBase::eInterstitialRequest;
  using Type = ZandrelSDKSlim::InterstitialHandler::InterstitialType;
  m_Requests = ZandrelSDKSlim::AnalyticsManagerBase::OnInterstitialRequested.Subscribe(
      [this](Request i_Request) {
        // Looked up at each request; without an ads manager on the object the request is dropped.
        auto* ads = gameObject().GetComponent<ZandrelSDKSlim::AdsManager>();
        if (ads == nullptr) return;
        // Mapped by name, so the two enums need not share an order.
        switch (i_Request) {
          case Request::LevelFailed:
            ads->RequestInterstitial(Type::LevelFailed);
            break;
          case Request::LevelCompleted:
            ads->RequestInterstitial(Type::LevelCompleted);
            break;
          case Request::TimeBased:
            ads->RequestInterstitial(Type::TimeBased);
            break;
        }
      });
}

// Assigning an empty subscription releases the old one, and with it the captured `this`.
void AnalyticsInterstitials::OnDisable() { m_Requests = {}; }

}  // namespace ZR::Game::Content
