// One promoted game of the cross-promotion window: where it is sold and its clip.
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct AdConfiguration {
  bool IOS = false;
  std::string IOSAppID;
  bool Android = true;
  std::string AndroidAppID;
  // The clip's file, relative to the asset folder.
  std::string VideoClip;

  friend void DescribeRecord(Engine::RecordSchema<AdConfiguration>& r) {
    r.Field("IOS", &AdConfiguration::IOS);
    r.Field("IOSAppID", &AdConfiguration::IOSAppID);
    r.Field("Android", &AdConfiguration::Android);
    r.Field("AndroidAppID", &AdConfiguration::AndroidAppID);
    r.Field("VideoClip", &AdConfiguration::VideoClip);
  }
};

}  // namespace ZandrelSDKSlim
