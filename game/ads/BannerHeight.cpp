// One rule for the banner's height, used by the helper and the background strip.
#include "game/ads/BannerHeight.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace ZandrelSDKSlim {

int BannerHeightPixels(int i_ScreenHeight, float i_Dpi) {
  const float scale = i_Dpi / 160.0f;
  const float height = static_cast<float>(i_ScreenHeight);
  const float units = height <= 400.0f * scale ? 32.0f : (height <= 720.0f * scale ? 50.0f : 90.0f);
  return static_cast<int>(std::lround(units * scale));
}

int BannerHeightPixels() {
  return BannerHeightPixels(Engine::Screen::height(), Engine::Screen::dpi());
}

}  // namespace ZandrelSDKSlim
