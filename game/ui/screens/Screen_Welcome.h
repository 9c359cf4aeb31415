// The framework's welcome screen: while it is enabled, a tap on its start control starts the
// level in the session manager and closes the screen.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/ui/screens/MenuScreenBase.h"
#include "game/ui/screens/TapToStart.h"

namespace ZandrelSDKSlim {

class Screen_Welcome final : public MenuScreenBase {
 public:
  const char* ClassName() const override { return "Screen_Welcome"; }

  // Editor-set.
  Engine::Ref<ZandrelSDKSlim::TapToStart> TapToStart;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void tapCallback();

  Engine::Subscription m_TapSubscription;
};

}  // namespace ZandrelSDKSlim
