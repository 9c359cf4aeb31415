// The level root, parent of the lobby and of every spawned mini-game and cleared whenever the
// scene switches between them, and the character templates the mini-games instantiate (each
// mini-game's own level pieces come with its template).
#pragma once

#include <utility>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"

namespace Engine {
class GameObject;
}

namespace ZR::Game::Managers {

class LevelSpawner final : public ZandrelSDKSlim::Singleton<LevelSpawner> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.LevelSpawner";

  struct PrefabsData {
    Engine::Prefab Enemy;   // a computer contestant
    Engine::Prefab Player;  // the player's character
  };

  // The spawner's own transform; null while no spawner exists.
  static Engine::Transform* Root() { return s_Root.Get(); }
  // Removes every object under the level root (at the end of the frame, as every destruction).
  static void ClearRoot();
  // Creates a template under the level root (made on demand); null without a template.
  static Engine::GameObject* SpawnUnderRoot(const Engine::Prefab& i_Prefab);
  // The same at a world pose.
  static Engine::GameObject* SpawnUnderRoot(const Engine::Prefab& i_Prefab,
                                            Engine::Vector3 i_Position,
                                            Engine::Quaternion i_Rotation);

  const PrefabsData& Prefabs() const { return m_Prefabs; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }

 protected:
  void OnAwakeEvent() override { s_Root = &transform(); }

 private:
  static Engine::GameObject* RootObject();

  static inline Engine::Ref<Engine::Transform> s_Root;
  PrefabsData m_Prefabs;
};

}  // namespace ZR::Game::Managers
