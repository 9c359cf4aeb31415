// The managers root: its debug controls, reference filling and the log switch.
#include "game/core/ManagersBase.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/HapticManager.h"
#include "game/core/Managers.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {

// Applies the debug switch to the log on waking, and leaves the log as it was when there are no
// settings. The simulate controls pass through the GameManager reference, which Reset can fill,
// and do nothing while it is empty.
void ManagersBase::OnAwakeEvent() {
  if (const GameSettings* settings = GameSettings::Instance()) {
    Engine::Log::SetEnabled(settings->General.IsDebugEnabled);
  }
}

void ManagersBase::ReloadScene() { world().ReloadScene(); }

void ManagersBase::SimulateLevelFailed() {
  if (ZR::Game::Managers::GameManager* manager = GameManager.Get()) manager->GameOver(true);
}

void ManagersBase::SimulateLevelCompleted() {
  if (ZR::Game::Managers::GameManager* manager = GameManager.Get()) manager->LevelCompleted();
}

void ManagersBase::Reset() {
  // Generic so that one lambda serves every manager: the component type to search for is deduced
  // from what the reference's Get returns.
  auto fill = [this](auto& reference) {
    using T = std::remove_pointer_t<decltype(reference.Get())>;
    // A reference already set is kept, so repeated calls are harmless to it.
    if (!reference) reference = gameObject().template GetComponentInChildren<T>(true);
  };
  fill(RemoteSettings);
  fill(Storage);
  fill(GameManager);
  fill(HapticManager);
}

}  // namespace ZandrelSDKSlim
