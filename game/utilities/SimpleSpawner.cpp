// Laying out a row of copies.
#include "game/utilities/SimpleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/utilities/ExtensionMethodsV2.h"

namespace ZR::Game::Objects {

void SimpleSpawner::Spawn() {
  // Comes before the Prefab check, so spawning with no Prefab still empties the node.
  Extensions::ExtensionMethodsV2::RemoveAllChild(gameObject());
  if (!Prefab) return;
  // With Delta (1, 0, 0) and Count 3 the copies stand at x = 0, 1 and 2; a Count of 0 or less
  // makes none.
  for (int i = 0; i < Count; ++i) {
    Engine::GameObject& copy = world().Instantiate(Prefab, &gameObject());
    copy.transform().SetLocalPosition(Delta * static_cast<float>(i));
    copy.transform().SetLocalRotation(Engine::Quaternion::identity());
  }
}

}  // namespace ZR::Game::Objects
