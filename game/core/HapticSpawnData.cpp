// The stored vibration switch, read and written through the storage manager.
#include "game/core/HapticSpawnData.h"

#include "game/core/StorageManager.h"

namespace ZR::Game::Data {

bool HapticSpawnData::IsWork() const {
  return Managers::StorageManager::Instance().IsVibrationOn();
}

void HapticSpawnData::SetIsWork(bool on) const {
  Managers::StorageManager::Instance().SetIsVibrationOn(on);
}

}  // namespace ZR::Game::Data
