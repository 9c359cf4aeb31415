// The inert rewarded video: never available outside the editor.
#include "game/ads/IronSourceRewardVideo.h"

#include "engine/platform/Application.h"

namespace ZandrelSDKSlim {

bool IronSourceRewardVideo::IsRewardVideoAvailable() const {
  return Engine::Application::isEditor();
}

}  // namespace ZandrelSDKSlim
