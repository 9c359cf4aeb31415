// Keeps the Transforms that rectangles drive current without anyone asking: at the start of every
// frame (after a screen resize between frames) and after LateUpdate (before the front end draws),
// every rectangle under the world's root canvases is laid out again.
#pragma once

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class World;

class CanvasUpdateSystem final : public WorldSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Canvas;
  // Created by the first canvas that is enabled in a world.
  static CanvasUpdateSystem& Of(World& world);

  void OnFrameBegin() override { Update(); }
  void OnAfterLateUpdate() override { Update(); }
  void OnSceneUnloaded() override {}

 private:
  void Update();
  World* m_World = nullptr;
};

}  // namespace Engine
