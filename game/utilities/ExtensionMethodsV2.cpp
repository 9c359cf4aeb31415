// Removing every child of a node.
#include "game/utilities/ExtensionMethodsV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace ZR::Game::Extensions {

// Destroys a node's children by rising index, which relies on deferred destruction: if children
// left at once, the rest would shift down and every second one would be skipped.
void ExtensionMethodsV2::RemoveAllChild(Engine::GameObject& i_Node) {
  Engine::World& world = i_Node.world();
  for (size_t i = 0; i < i_Node.childCount(); ++i) world.Destroy(i_Node.GetChild(i));
}

void ExtensionMethodsV2::RemoveAllChild(Engine::Transform& i_Node) {
  RemoveAllChild(i_Node.gameObject());
}

}  // namespace ZR::Game::Extensions
