// Tween ids that survive every "kill all tweens" of the session (the rate-us popup's rays).
#pragma once

#include <array>

namespace ZandrelSDKSlim {

struct DOTWeenIDsBase {
  static constexpr int RateUsRays = -100;
  static constexpr std::array<int, 1> IdsBase{RateUsRays};
};

}  // namespace ZandrelSDKSlim
