// A facility that the world drives at fixed points of its frame (tweens, physics, followers,
// the main-thread dispatcher). Systems are created on first use and live as long as the world.
#pragma once

namespace Engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  // Before the fixed steps, after pending starts: work queued from elsewhere (dispatcher).
  virtual void OnFrameBegin() {}
  // Inside each fixed step, after every FixedUpdate (physics integration, fixed tweens).
  virtual void OnFixedStep() {}
  // After the routines were resumed (scaled and unscaled tweens).
  virtual void OnAfterRoutines() {}
  // After every LateUpdate (late tweens, followers, cameras).
  virtual void OnAfterLateUpdate() {}
  // The world is being torn down or its scene reloaded: drop what refers to scene objects.
  virtual void OnSceneUnloaded() {}
};

}  // namespace Engine
