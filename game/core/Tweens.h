// The tween manager of a world, advanced by the world's frame loop in its passes (normal tweens
// after the routines, late tweens after LateUpdate, fixed tweens in every fixed step).
#pragma once

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UpdatePass.h"

namespace ZandrelSDKSlim {

class Tweens final : public Engine::WorldSystem {
 public:
  static Engine::Tweening::TweenManager& Of(Engine::World& world) {
    return world.System<Tweens>().m_Manager;
  }

  void OnFixedStep() override {
    m_Manager.Update(Engine::Tweening::UpdatePass::Fixed, Engine::Time::fixedDeltaTime(),
                     Engine::Time::fixedDeltaTime());
  }
  void OnAfterRoutines() override {
    m_Manager.Update(Engine::Tweening::UpdatePass::Normal, Engine::Time::deltaTime(),
                     Engine::Time::unscaledDeltaTime());
  }
  void OnAfterLateUpdate() override {
    m_Manager.Update(Engine::Tweening::UpdatePass::Late, Engine::Time::deltaTime(),
                     Engine::Time::unscaledDeltaTime());
  }
  void OnSceneUnloaded() override { m_Manager.KillAll(); }

 private:
  Engine::Tweening::TweenManager m_Manager;
};

}  // namespace ZandrelSDKSlim
