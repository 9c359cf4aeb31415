// The level root and the character templates.
#include "game/tournament/LevelSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/utilities/ExtensionMethodsV2.h"

namespace ZR::Game::Managers {

// Prefers the live spawner's own transform; only when there is none, and a world exists to hold
// it, does it go through Instance(), which makes the spawner on demand.
Engine::GameObject* LevelSpawner::RootObject() {
  if (Engine::Transform* root = Root()) return &root->gameObject();
  if (Engine::World::Current() == nullptr) return nullptr;
  return &Instance().gameObject();
}

// Asks Root() rather than RootObject(), so clearing never creates a spawner just to find it empty.
void LevelSpawner::ClearRoot() {
  Engine::Transform* root = Root();
  if (root == nullptr) return;
  Extensions::ExtensionMethodsV2::RemoveAllChild(*root);
}

// The template is checked before the root, so an empty one returns null without bringing a spawner
// into being.
Engine::GameObject* LevelSpawner::SpawnUnderRoot(const Engine::Prefab& i_Prefab) {
  if (!i_Prefab) return nullptr;
  Engine::GameObject* root = RootObject();
  if (root == nullptr) return nullptr;
  return &root->world().Instantiate(i_Prefab, root);
}

Engine::GameObject* LevelSpawner::SpawnUnderRoot(const Engine::Prefab& i_Prefab,
                                                 Engine::Vector3 i_Position,
                                                 Engine::Quaternion i_Rotation) {
  if (!i_Prefab) return nullptr;
  Engine::GameObject* root = RootObject();
  if (root == nullptr) return nullptr;
  return &root->world().Instantiate(i_Prefab, root, i_Position, i_Rotation);
}

}  // namespace ZR::Game::Managers
