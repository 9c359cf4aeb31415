// Empties its node on every game reset: what was spawned under it during a tournament (effects,
// trails, pickups) does not outlive it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace ZR::Game::Objects {

class ClearInRestart final : public Engine::Component {
 protected:
  // Subscribed from the first run until the component goes, active or not.
  void Start() override;
  void OnDestroy() override { m_ResetSubscription.Reset(); }

 private:
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::Objects
