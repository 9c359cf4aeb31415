// The height in pixels of a bottom banner on the current screen: 32, 50 or 90 density-independent
// units by the screen's height, times the screen's density over 160 dpi.
#pragma once

namespace ZandrelSDKSlim {

int BannerHeightPixels(int i_ScreenHeight, float i_Dpi);
int BannerHeightPixels();  // of Engine::Screen

}  // namespace ZandrelSDKSlim
