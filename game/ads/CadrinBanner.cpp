// The mock banner: reports itself shown at once, hidden (after destroyed) when hidden.
#include "game/ads/CadrinBanner.h"

namespace ZandrelSDKSlim {

void CadrinBanner::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  m_BannerEventsDummy = std::move(i_Events);
  m_IsBannerRequested = true;
  if (m_BannerEventsDummy) m_BannerEventsDummy->OnShown();
}

void CadrinBanner::HideBanner() {
  if (!m_BannerEventsDummy) return;
  m_BannerEventsDummy->OnDestroyed();
  m_BannerEventsDummy->OnHidden();
}

}  // namespace ZandrelSDKSlim
