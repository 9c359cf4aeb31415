// The analytics services a build reports to, as flags.
#pragma once

#include <cstdint>

namespace ZandrelSDKSlim {

enum class eAnalyticsServices : int32_t {
  GoogleAnalytics = 4,
  Firebase = 8,
  GameAnalytics = 16,
  Facebook = 32,
  ALL = 60,
};

constexpr bool HasFlag(eAnalyticsServices i_Set, eAnalyticsServices i_Flag) {
  return (static_cast<int32_t>(i_Set) & static_cast<int32_t>(i_Flag)) != 0;
}

}  // namespace ZandrelSDKSlim
