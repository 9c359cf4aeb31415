// The banner's background strip.
#include "game/ads/AdsBannerBgPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerHeight.h"

namespace ZandrelSDKSlim {

// Keeps a strip image visible and sized in step with the banner. Awake fills in the references
// left unset and hides the image; while the component is enabled, two of the ads manager's events
// switch the strip on and off. Update polls the view size and runs the shown path again when it
// changes under a visible banner, so listeners of StateUpdatedListeners can hear "shown" several
// times in a row.
void AdsBannerBgPanel::Awake() {
  if (!BannerBgPanelImage)
    BannerBgPanelImage = gameObject().GetComponentInChildren<Engine::Image>(true);
  if (!m_RectTransform) {
    if (Engine::Image* image = BannerBgPanelImage.Get()) {
      m_RectTransform = image->gameObject().GetComponent<Engine::RectTransform>();
    }
  }
  if (!m_AdsCanvas) m_AdsCanvas = gameObject().GetComponentInParent<Engine::Canvas>();
  // Only the image is switched off, not its object, so Update and the subscriptions keep running
  // even when both sit on one object.
  if (Engine::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(false);
}

void AdsBannerBgPanel::OnEnable() {
  m_Subscriptions.push_back(AdsManager::OnBannerShown.Subscribe([this] { OnBannerShown("None"); }));
  m_Subscriptions.push_back(
      AdsManager::OnBannerHidden.Subscribe([this] { OnBannerHidden("None"); }));
}

void AdsBannerBgPanel::OnDisable() { m_Subscriptions.clear(); }

void AdsBannerBgPanel::OnBannerShown(const std::string&) {
  m_IsBannerShown = true;
  if (Engine::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(true);
  m_DPI = Engine::Screen::dpi();
  m_ScreenHeight = Engine::Screen::height();
  if (Engine::RectTransform* rect = m_RectTransform.Get()) {
    // The banner's pixels in the canvas's units, so the strip covers exactly the banner.
    const Engine::Canvas* canvas = m_AdsCanvas.Get();
    // A missing canvas or a scale of zero counts as 1, which also keeps the division below
    // defined. A banner of 150 pixels at scale 1.5 gives a strip of 100 units.
    const float scale =
        canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const float height = static_cast<float>(BannerHeightPixels(m_ScreenHeight, m_DPI)) / scale;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
  }
  StateUpdatedListeners.Raise(this);
}

void AdsBannerBgPanel::OnBannerHidden(const std::string&) {
  m_IsBannerShown = false;
  if (Engine::Image* image = BannerBgPanelImage.Get()) image->SetEnabled(false);
  StateUpdatedListeners.Raise(this);
}

void AdsBannerBgPanel::Update() {
  const Engine::Camera* camera = Engine::Camera::main();
  const int width = camera != nullptr ? camera->pixelWidth() : Engine::Screen::width();
  const int height = camera != nullptr ? camera->pixelHeight() : Engine::Screen::height();
  // Both remembered sizes start at 0, so the first frame with a real size passes this test too.
  if (width == m_OldWidth && height == m_Oldheight) return;
  m_OldWidth = width;
  m_Oldheight = height;
  if (m_IsBannerShown) OnBannerShown("None");
}

}  // namespace ZandrelSDKSlim
