// Slot allocation for handles. A slot whose generation would wrap is retired rather than reused,
// so an old handle can never come back to life.
#include "engine/core/HandleTable.h"

#include <limits>

#include "engine/core/Log.h"

namespace Engine {

Handle HandleTable::Allocate(Object* target) {
  uint32_t index;
  if (!m_Free.empty()) {
    index = m_Free.back();
    m_Free.pop_back();
  } else {
    if (m_Slots.empty()) m_Slots.push_back(Slot{});  // the null handle's slot
    index = static_cast<uint32_t>(m_Slots.size());
    m_Slots.push_back(Slot{});
  }
  Slot& slot = m_Slots[index];
  slot.target = target;
  slot.live = true;
  ++slot.generation;
  ++m_Live;
  return Handle{index, slot.generation};
}

void HandleTable::Release(Handle handle) {
  if (handle.index == 0 || handle.index >= m_Slots.size()) return;
  Slot& slot = m_Slots[handle.index];
  if (slot.generation != handle.generation || !slot.live) return;
  slot.live = false;
  slot.target = nullptr;
  --m_Live;
  // Reusing the slot would need two more generations; past the top it is retired for good.
  if (slot.generation >= std::numeric_limits<uint32_t>::max() - 1) return;
  ++slot.generation;
  m_Free.push_back(handle.index);
}

void HandleTable::SetNextGenerationForTests(uint32_t index, uint32_t generation) {
  GG_ASSERT(index < m_Slots.size() && !m_Slots[index].live,
            "only a free slot's generation can be set");
  m_Slots[index].generation = generation;
}

}  // namespace Engine
