// Frame hooks of the tween system.
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::Tweening {

// Each hook advances one update pass of the manager owned by the world's tween system.
TweenManager& TweenSystem::Of(World& world) { return world.System<TweenSystem>().manager(); }

// Needs a current world: the pointer is dereferenced directly.
TweenManager& TweenSystem::Current() { return Of(*World::Current()); }

void TweenSystem::OnFixedStep() {
  // Both deltas are the fixed step, so unscaled tweens advance equally here.
  m_Manager.Update(UpdatePass::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime());
}

void TweenSystem::OnAfterRoutines() {
  m_Manager.Update(UpdatePass::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::OnAfterLateUpdate() {
  m_Manager.Update(UpdatePass::Late, Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace Engine::Tweening
