// The inert interstitial: never available outside the editor.
#include "game/ads/IronSourceInterstitial.h"

#include "engine/platform/Application.h"

namespace ZandrelSDKSlim {

bool IronSourceInterstitial::IsInterstitialAvailable() const {
  return Engine::Application::isEditor();
}

}  // namespace ZandrelSDKSlim
