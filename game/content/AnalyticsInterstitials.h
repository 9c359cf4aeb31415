// Passes the analytics manager's interstitial requests (raised at a level end, after the level is
// reported and the rate-us popup had its chance) to the ads manager on the same object, whose
// handler decides whether an interstitial shows. The bridge lives here because the ads and the
// analytics sit side by side and neither knows the other.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ZR::Game::Content {

class AnalyticsInterstitials final : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription m_Requests;
};

}  // namespace ZR::Game::Content
