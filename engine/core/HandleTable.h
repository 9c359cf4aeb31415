// Generation-checked slots behind every handle: a handle is (index, generation); a lookup with a
// stale generation yields null, so a destroyed object reads as missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

struct Handle {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;

  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const Handle&) const = default;
};

class HandleTable {
 public:
  // The table of every engine object. Inline and constant-initialised (no first-use guard):
  // every handle lookup goes through here, many times a frame.
  static HandleTable& Objects();

#if defined(__cpp_lib_constexpr_vector)
  constexpr HandleTable() = default;
#else
  // A standard library without constexpr vectors (the browser build's): the table is made
  // during static initialisation instead, before main and so before any object exists.
  HandleTable() = default;
#endif

  Handle Allocate(Object* target);
  // Invalidates every handle to the slot; the slot is reused later with a newer generation.
  void Release(Handle handle);
  Object* Lookup(Handle handle) const {
    if (handle.index == 0 || handle.index >= m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
  }

  size_t LiveCount() const { return m_Live; }
  // Lets tests drive a slot's generation to the edge of its range.
  void SetNextGenerationForTests(uint32_t index, uint32_t generation);

 private:
  struct Slot {
    Object* target = nullptr;
    uint32_t generation = 0;
    bool live = false;
  };
  std::vector<Slot> m_Slots;  // slot 0, the null handle's, is added with the first allocation
  std::vector<uint32_t> m_Free;
  size_t m_Live = 0;
};

namespace detail {
#if defined(__cpp_lib_constexpr_vector)
inline constinit HandleTable g_ObjectHandles;
#else
inline HandleTable g_ObjectHandles;
#endif
}  // namespace detail

inline HandleTable& HandleTable::Objects() { return detail::g_ObjectHandles; }

}  // namespace Engine
