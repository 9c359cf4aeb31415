// Following the ads manager's banner events.
#include "game/ads/BannerHelpManager.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerHeight.h"

namespace ZandrelSDKSlim {

// Tracks the last banner event heard while enabled, and GetBannerSize turns that flag into a
// height for the interface. Disabling drops the subscriptions but leaves the flag as it was.
void BannerHelpManager::OnEnable() {
  m_Subscriptions.push_back(AdsManager::OnBannerShown.Subscribe([this] { m_IsHaveBanner = true; }));
  m_Subscriptions.push_back(
      AdsManager::OnBannerHidden.Subscribe([this] { m_IsHaveBanner = false; }));
}

void BannerHelpManager::OnDisable() { m_Subscriptions.clear(); }

float BannerHelpManager::GetBannerSize(const Engine::RectTransform& i_CanvasRect) const {
  if (!m_IsHaveBanner) return 0.0f;
  const float scale = i_CanvasRect.transform().localScale().y;
  // Guards the division below; 150 pixels at scale 1.5 give 100 canvas units.
  if (scale <= 0.0f) return 0.0f;
  return static_cast<float>(BannerHeightPixels()) / scale;
}

}  // namespace ZandrelSDKSlim
