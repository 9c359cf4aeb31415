// The keys the game and its developer shortcuts read, as the front end and autoplayer name them.
#pragma once

#include <cstddef>

namespace Engine {

// Grouped by kind, several to a line.
// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Count  // not a key: the number of key codes
};
// clang-format on

constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

}  // namespace Engine
