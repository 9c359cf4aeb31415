// The background strip behind a banner in the advertising canvas: shown with the banner, as high
// as the banner, following the screen when its size changes. It follows the ads manager's banner
// events; listeners hear when it was shown or hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace Engine

namespace ZandrelSDKSlim {

class AdsBannerBgPanel final : public Engine::Component {
 public:
  static inline Engine::Event<AdsBannerBgPanel*> StateUpdatedListeners;

  Engine::Ref<Engine::Image> BannerBgPanelImage;

  bool IsBannerShown() const { return m_IsBannerShown; }
  void OnBannerShown(const std::string& i_Placement);
  void OnBannerHidden(const std::string& i_Placement);
  Engine::RectTransform* Rect() const { return m_RectTransform.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::Ref<Engine::Canvas> m_AdsCanvas;
  int m_OldWidth = 0;
  int m_Oldheight = 0;
  bool m_IsBannerShown = false;
  float m_DPI = 0.0f;
  int m_ScreenHeight = 0;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZandrelSDKSlim
