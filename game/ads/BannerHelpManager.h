// Whether a banner is on screen, and its height in the units of a given canvas rectangle, so the
// interface can make room for it.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/Singleton.h"

namespace Engine {
class RectTransform;
}

namespace ZandrelSDKSlim {

class BannerHelpManager final : public Singleton<BannerHelpManager> {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.BannerHelpManager";

  bool IsHaveBanner() const { return m_IsHaveBanner; }
  // 0 without a banner; else the banner's pixel height over the canvas's vertical scale.
  float GetBannerSize(const Engine::RectTransform& i_CanvasRect) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_IsHaveBanner = false;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZandrelSDKSlim
