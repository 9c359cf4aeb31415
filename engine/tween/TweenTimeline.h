// Time arithmetic of a looping course: where a tween stands after a step or at a given time, and
// which loop ends it passed. Pure functions, shared by tweens and sequences.
#pragma once

#include <cstdint>

#include "engine/tween/LoopType.h"

namespace Engine::Tweening {

// A place in a looping course: the loops already finished and the seconds into the current one.
// An exact loop boundary belongs to the loop it ends (position == duration), so a course sampled
// there shows that loop's end value.
struct LoopCursor {
  std::int32_t completedLoops = 0;
  float position = 0.0f;
};

class TweenTimeline {
 public:
  struct Step {
    LoopCursor cursor;
    int loopEnds = 0;         // loop ends reached by the step (each raises a step completion)
    bool reachedEnd = false;  // the last loop has ended (never for infinite loops)
  };

  // Moves forward by dt >= 0. loops >= 1, or -1 for endless. A course of zero duration reaches
  // its end at once, whatever its loops (an endless one counts as a single loop).
  static Step Advance(LoopCursor from, float dt, float duration, int loops);

  // Runs a finite course to its end.
  static Step ToEnd(LoopCursor from, float duration, int loops);

  // The place at `time` seconds from the start (delay excluded), clamped to the course.
  static Step At(float time, float duration, int loops);

  // The progress within the current loop fed to the ease (0..1), mirrored on Yoyo's backward legs.
  // Inline: it runs for every tween on every frame.
  static float Progress(LoopCursor cursor, float duration, LoopType type) {
    float u = 1.0f;
    if (duration > 0.0f) {
      u = cursor.position / duration;
      u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
    }
    if (type == LoopType::Yoyo && (cursor.completedLoops & 1) != 0) u = 1.0f - u;
    return u;
  }
};

}  // namespace Engine::Tweening
