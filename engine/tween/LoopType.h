// How a looping tween goes from one loop to the next.
#pragma once

#include <cstdint>

namespace Engine::Tweening {

enum class LoopType : std::uint8_t {
  // Every loop replays the course from its start value.
  Restart,
  // Odd loops run forwards, even loops run the same curve backwards in time.
  Yoyo,
  // Every loop starts where the previous one ended: the start grows by the change each loop.
  Incremental,
};

}  // namespace Engine::Tweening
