// Slot storage of a tween manager.
#include "engine/tween/TweenPool.h"

namespace Engine::Tweening {

TweenPool::TweenPool() = default;
TweenPool::~TweenPool() = default;

std::uint32_t TweenPool::Acquire() {
  // The slot freed last is reused first; unused numbers are drawn only once the free list is
  // empty.
  if (!m_Free.empty()) {
    const std::uint32_t slot = m_Free.back();
    m_Free.pop_back();
    return slot;
  }
  // Slot numbers run on across chunks: number 256 is the first that needs a second chunk, unless
  // Reserve has already made it.
  if (m_Size == Capacity()) m_Chunks.push_back(std::make_unique<Chunk>());
  return m_Size++;
}

// Call once per acquired slot: a number pushed twice would be handed to two tweens.
void TweenPool::Release(std::uint32_t slot) {
  Hot(slot) = TweenHot{};
  TweenCold& cold = Cold(slot);
  const std::uint32_t generation = cold.generation;
  const std::uint32_t serial = cold.serial;
  Liveness(slot).Reset();
  cold.getterFunction = {};
  cold.setterFunction = {};
  cold.onStart.Reset();
  cold.onUpdate.Reset();
  cold.onStepComplete.Reset();
  cold.onComplete.Reset();
  cold.onKill.Reset();
  cold.customEase.Reset();
  // Keep the layout vectors' storage: a recycled sequence slot then appends without allocating.
  cold.items.clear();
  cold.itemCallbacks.clear();
  cold.id = 0;
  cold.target = nullptr;
  cold.parent = kNoSlot;
  cold.getterMode = AccessMode::None;
  cold.getter = nullptr;
  cold.getterContext = nullptr;
  cold.lastTweenStart = 0.0f;
  cold.sequenceLocal = 0.0f;
  cold.generation = generation;
  cold.serial = serial;
  // Pushed last, so a tween created by the destructor of a captured object cannot receive this
  // slot half cleared.
  m_Free.push_back(slot);
}

// Rounds up to whole chunks: 300 slots make two chunks, 512 slots.
void TweenPool::Reserve(std::size_t slots) {
  while (Capacity() < slots) m_Chunks.push_back(std::make_unique<Chunk>());
  m_Free.reserve(slots);
}

}  // namespace Engine::Tweening
