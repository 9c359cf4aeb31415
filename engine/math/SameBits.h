// Equality of plain values bit for bit: caches keyed on poses compare this way, so a -0 that
// replaces a 0 still counts as a change and a NaN never fails to equal itself.
#pragma once

#include <cstring>
#include <type_traits>

namespace Engine {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>, "bytes stand for the value only in plain types");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
