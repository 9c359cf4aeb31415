// The root of the managers' scene object: a singleton holding a typed reference to each
// framework manager among its children, so most code reaches a manager as Managers::Instance()
// .Storage rather than through that manager's own accessor. Waking, it switches the engine's log
// on or off by the project's debug switch.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace ZR::Game::Managers {
class GameManager;
class StorageManager;
class AnalyticsManager;
}  // namespace ZR::Game::Managers

namespace ZandrelSDKSlim {

class Managers;
class RemoteSettingsManager;
// Managers of other subsystems; their own headers define them.
class SplashScreenManager;
class AdsManager;
class HapticManager;
class InteractionManager;

class ManagersBase : public Singleton<Managers> {
 public:
  // Haptic feedback is allowed at all (the stored vibration switch must be on too).
  bool IsHapticEnabled = true;

  Engine::Ref<SplashScreenManager> SplashScreen;
  Engine::Ref<AdsManager> Ads;
  Engine::Ref<ZR::Game::Managers::AnalyticsManager> Analytics;
  Engine::Ref<RemoteSettingsManager> RemoteSettings;
  Engine::Ref<ZR::Game::Managers::StorageManager> Storage;
  Engine::Ref<ZR::Game::Managers::GameManager> GameManager;
  Engine::Ref<ZandrelSDKSlim::HapticManager> HapticManager;
  Engine::Ref<ZandrelSDKSlim::InteractionManager> InteractionManager;
  // Scene objects kept referenced by the managers object.
  std::vector<Engine::Ref<Engine::GameObject>> DummyReferences;
  // The template the managers object was made from.
  Engine::Prefab Prefab;

  // Loads the active scene again (persistent managers survive it).
  void ReloadScene();
  // Debug controls: a game over with the continue refused, and a completed level.
  void SimulateLevelFailed();
  void SimulateLevelCompleted();
  // Fills every empty reference of this layer's managers from the first component of that type
  // among the object's children (the other subsystems' managers fill their own).
  void Reset();

 protected:
  ManagersBase() = default;
  void OnAwakeEvent() override;
};

}  // namespace ZandrelSDKSlim
