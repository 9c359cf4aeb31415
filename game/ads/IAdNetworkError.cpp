// Building an ad network error from the forms the networks report.
#include "game/ads/IAdNetworkError.h"

#include <charconv>
#include <utility>

namespace ZandrelSDKSlim {

IAdNetworkError::IAdNetworkError(const std::string& i_Code, std::string i_Description)
    : description(std::move(i_Description)) {
  int parsed = 0;
  const char* end = i_Code.data() + i_Code.size();
  const auto [at, error] = std::from_chars(i_Code.data(), end, parsed);
  // Only a whole integer counts: "12abc" or an out-of-range number is not one.
  code = (error == std::errc() && at == end) ? parsed : 0;
}

IAdNetworkError::IAdNetworkError(int i_Code, std::string i_Description)
    : code(i_Code), description(std::move(i_Description)) {}

std::string IAdNetworkError::ToString() const { return std::to_string(code) + " : " + description; }

}  // namespace ZandrelSDKSlim
