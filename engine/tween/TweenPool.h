// Slot storage of a tween manager: hot and cold records in fixed-size chunks (contiguous, and at
// stable addresses, so callbacks creating tweens never move a record that is being used), with a
// free list. Killed slots are recycled by the manager once no update is running.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace Engine::Tweening {

class TweenPool {
 public:
  static constexpr std::uint32_t kChunkShift = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

  TweenPool();
  ~TweenPool();
  TweenPool(const TweenPool&) = delete;
  TweenPool& operator=(const TweenPool&) = delete;

  // A slot with default records; its generation is the one left by its previous tween.
  std::uint32_t Acquire();
  // Clears the records (dropping their functions) and makes the slot reusable.
  void Release(std::uint32_t slot);

  TweenHot& Hot(std::uint32_t slot) { return m_Chunks[slot >> kChunkShift]->hot[slot & kMask]; }
  const TweenHot& Hot(std::uint32_t slot) const {
    return m_Chunks[slot >> kChunkShift]->hot[slot & kMask];
  }
  TweenLiveness& Liveness(std::uint32_t slot) {
    return m_Chunks[slot >> kChunkShift]->liveness[slot & kMask];
  }
  TweenCold& Cold(std::uint32_t slot) { return m_Chunks[slot >> kChunkShift]->cold[slot & kMask]; }
  const TweenCold& Cold(std::uint32_t slot) const {
    return m_Chunks[slot >> kChunkShift]->cold[slot & kMask];
  }

  // Slots handed out so far (live or free).
  std::uint32_t Size() const { return m_Size; }
  bool Contains(std::uint32_t slot) const { return slot < m_Size; }

  // Makes room for `slots` slots up front; the pool still grows past it on demand.
  void Reserve(std::size_t slots);
  std::size_t Capacity() const { return m_Chunks.size() * kChunkSize; }

  // Generations never take the value 0, which null handles carry.
  static std::uint32_t NextGeneration(std::uint32_t generation) {
    return generation == 0xFFFFFFFFu ? 1u : generation + 1u;
  }

 private:
  static constexpr std::uint32_t kMask = kChunkSize - 1;

  struct Chunk {
    std::array<TweenHot, kChunkSize> hot;
    std::array<TweenLiveness, kChunkSize> liveness;
    std::array<TweenCold, kChunkSize> cold;
  };

  std::vector<std::unique_ptr<Chunk>> m_Chunks;
  std::vector<std::uint32_t> m_Free;
  std::uint32_t m_Size = 0;
};

}  // namespace Engine::Tweening
