// The stored vibration switch, read and written through the storage manager.
#include "game/core/HapticSpawnData.h"

#include "game/core/StorageManager.h"

namespace ZR::Game::Data {

// Passes the player's vibration switch straight to the storage manager, so no copy is held here,
// and names the JSON fields of the haptic records.
bool HapticSpawnData::IsWork() const {
  return Managers::StorageManager::Instance().IsVibrationOn();
}

// Can be const because it changes the storage manager, not this record.
void HapticSpawnData::SetIsWork(bool on) const {
  Managers::StorageManager::Instance().SetIsVibrationOn(on);
}

void DescribeRecord(Engine::RecordSchema<HapticData>& r) {
  r.Field("IsWork", &HapticData::IsWork);
  r.Field("Event", &HapticData::Event);
  r.Field("HapticType", &HapticData::HapticType);
  r.Field("Priority", &HapticData::Priority);
}

// The player's switch is not a field here; the IsWork key above belongs to a single event's
// record.
void DescribeRecord(Engine::RecordSchema<HapticSpawnData>& r) {
  r.Field("m_HapticDatas", &HapticSpawnData::m_HapticDatas);
}

}  // namespace ZR::Game::Data
