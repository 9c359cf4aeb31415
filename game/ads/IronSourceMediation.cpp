// The inert adapter's initialisation: nothing happens.
#include "game/ads/IronSourceMediation.h"

namespace ZandrelSDKSlim {

void IronSourceMediation::Init(std::function<void()>) {
  // No SDK is connected: it never initialises and never calls back.
}

}  // namespace ZandrelSDKSlim
