// The analytics manager's per-build values (assets/config/Analytics.json): which services it
// reports to, which extra in-app events it sends, and how it counts levels.
#pragma once

#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
#include "game/services/eAnalyticsServices.h"

namespace ZandrelSDKSlim {

// Holds the values that decide how analytics reporting is set up, with defaults that stand until a
// record is loaded over them. DescribeRecord ties each member to its field name, and Services()
// folds the listed services into the single flag value that HasFlag tests.
struct AnalyticsManagerData {
  static constexpr const char* kAssetPath = "config/Analytics.json";

  bool SendGameLaunchEvent = true;
  bool SendGameLaunchEventAppsFlyer = false;
  bool SendAdsEventsAppsFlyer = false;
  // The services used, combined.
  std::vector<eAnalyticsServices> AnalyticsServices{eAnalyticsServices::ALL};
  bool IsCurrentLevelZeroBased = true;

  // ORs the listed flags together, so order and duplicates don't matter: Firebase (8) and Facebook
  // (32) give 40, and ALL (60) already contains the other four. An empty list gives 0, for which
  // HasFlag is false with every service.
  eAnalyticsServices Services() const {
    int32_t flags = 0;
    for (eAnalyticsServices service : AnalyticsServices) flags |= static_cast<int32_t>(service);
    return static_cast<eAnalyticsServices>(flags);
  }

  friend void DescribeRecord(Engine::RecordSchema<AnalyticsManagerData>& r) {
    r.Field("SendGameLaunchEvent", &AnalyticsManagerData::SendGameLaunchEvent);
    r.Field("SendGameLaunchEventAppsFlyer", &AnalyticsManagerData::SendGameLaunchEventAppsFlyer);
    r.Field("SendAdsEventsAppsFlyer", &AnalyticsManagerData::SendAdsEventsAppsFlyer);
    r.Field("AnalyticsServices", &AnalyticsManagerData::AnalyticsServices);
    r.Field("IsCurrentLevelZeroBased", &AnalyticsManagerData::IsCurrentLevelZeroBased);
  }
};

}  // namespace ZandrelSDKSlim

// Combined values such as 40 have no row here, which is why the record keeps a list of services
// and not one value.
template <>
struct Engine::EnumNames<ZandrelSDKSlim::eAnalyticsServices> {
  using E = ZandrelSDKSlim::eAnalyticsServices;
  static constexpr Engine::EnumName<E> Names[] = {{E::GoogleAnalytics, "GoogleAnalytics"},
                                                  {E::Firebase, "Firebase"},
                                                  {E::GameAnalytics, "GameAnalytics"},
                                                  {E::Facebook, "Facebook"},
                                                  {E::ALL, "ALL"}};
};
