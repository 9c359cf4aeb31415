// Counts the program's heap allocations, so a benchmark can show that its frames allocate
// nothing. It replaces the global operator new and delete: include it in one source file of one
// benchmark executable only.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace GlyphGauntlet::Bench {

inline std::size_t g_Allocations = 0;

}  // namespace GlyphGauntlet::Bench

// Out of line, so the compiler never pairs the malloc and free below across a new/delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++GlyphGauntlet::Bench::g_Allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
