// Per-frame canvas layout.
#include "engine/ui/CanvasUpdateSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// Lays out the canvases of one world, which Of must have stored first: until then Update does
// nothing.
CanvasUpdateSystem& CanvasUpdateSystem::Of(World& world) {
  CanvasUpdateSystem& system = world.System<CanvasUpdateSystem>();
  system.m_World = &world;
  return system;
}

void CanvasUpdateSystem::Update() {
  if (m_World != nullptr) Canvas::ForceUpdateCanvases(*m_World);
}

}  // namespace Engine
