// The diagnostic switch every singleton manager carries (the interface keeps the framework's
// spelling).
#pragma once

namespace ZandrelSDKSlim {

class ISingelton {
 public:
  virtual ~ISingelton() = default;
  virtual bool IsSingletonLogsEnabled() const = 0;
  virtual void SetIsSingletonLogsEnabled(bool enabled) = 0;
};

}  // namespace ZandrelSDKSlim
