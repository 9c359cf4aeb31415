// The frame-loop pass in which a tween is advanced.
#pragma once

#include <cstdint>

namespace Engine::Tweening {

enum class UpdatePass : std::uint8_t {
  Normal,  // once per frame, after the components' Update
  Late,    // once per frame, with LateUpdate
  Fixed,   // once per fixed (physics) step
};

}  // namespace Engine::Tweening
