// An ad network's error as the callers see it: a numeric code and a description.
#pragma once

#include <string>

namespace ZandrelSDKSlim {

class IAdNetworkError {
 public:
  IAdNetworkError() = default;
  // The code text is read as an integer; text that is not one gives code 0.
  IAdNetworkError(const std::string& i_Code, std::string i_Description);
  IAdNetworkError(int i_Code, std::string i_Description);

  int getErrorCode() const { return code; }
  int getCode() const { return code; }
  const std::string& getDescription() const { return description; }
  // code, " : ", description
  std::string ToString() const;

  int code = 0;
  std::string description;
};

}  // namespace ZandrelSDKSlim
