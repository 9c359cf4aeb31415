// The world's tweens: one TweenManager advanced at the documented points of the frame — fixed
// tweens in each fixed step, scaled and unscaled tweens after the routines, late tweens after
// LateUpdate. A reload of the scene kills every tween.
#pragma once

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
class World;
}

namespace Engine::Tweening {

class TweenSystem final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Tweens;
  TweenManager& manager() { return m_Manager; }

  // The tweens of the current world.
  static TweenManager& Current();
  static TweenManager& Of(World& world);

  void OnFixedStep() override;
  void OnAfterRoutines() override;
  void OnAfterLateUpdate() override;
  void OnSceneUnloaded() override { m_Manager.KillAll(false); }

 private:
  TweenManager m_Manager;
};

}  // namespace Engine::Tweening
