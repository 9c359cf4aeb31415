// Time arithmetic of a looping course. Loop counts are computed, never stepped one by one, so a
// long frame over a short loop cannot spin, and float rounding cannot stall the position.
#include "engine/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tweening {
namespace {

// Where `time` (> 0, inside the course) falls, loop boundaries belonging to the loop they end.
LoopCursor Place(std::int32_t baseLoops, double time, double duration) {
  const double m = std::ceil(time / duration) - 1.0;
  float position = static_cast<float>(time - m * duration);
  position = std::clamp(position, 0.0f, static_cast<float>(duration));
  return {baseLoops + static_cast<std::int32_t>(m), position};
}

TweenTimeline::Step ZeroDuration(LoopCursor from, int loops) {
  const int total = loops > 0 ? loops : 1;
  return {{total - 1, 0.0f}, std::max(1, total - from.completedLoops), true};
}

}  // namespace

TweenTimeline::Step TweenTimeline::Advance(LoopCursor from, float dt, float duration, int loops) {
  if (duration <= 0.0f) return ZeroDuration(from, loops);
  const double d = duration;
  const double pos = static_cast<double>(from.position) + std::max(0.0f, dt);
  const int endsBefore = from.position >= duration ? 1 : 0;
  const double ends = std::floor(pos / d);
  if (loops > 0 && static_cast<double>(from.completedLoops) + ends >= loops) {
    return {{loops - 1, duration}, loops - from.completedLoops - endsBefore, true};
  }
  Step step;
  step.loopEnds = static_cast<int>(ends) - endsBefore;
  if (pos <= d) {
    step.cursor = {from.completedLoops, static_cast<float>(pos)};
  } else {
    step.cursor = Place(from.completedLoops, pos, d);
  }
  return step;
}

TweenTimeline::Step TweenTimeline::ToEnd(LoopCursor from, float duration, int loops) {
  if (duration <= 0.0f) return ZeroDuration(from, loops);
  const int total = loops > 0 ? loops : 1;
  const int endsBefore = from.position >= duration ? 1 : 0;
  return {{total - 1, duration}, total - from.completedLoops - endsBefore, true};
}

TweenTimeline::Step TweenTimeline::At(float time, float duration, int loops) {
  if (duration <= 0.0f) return ZeroDuration({}, loops);
  if (time <= 0.0f) return {};
  if (loops > 0 && static_cast<double>(time) >= static_cast<double>(duration) * loops) {
    return {{loops - 1, duration}, 0, true};
  }
  return {Place(0, time, duration), 0, false};
}

}  // namespace Engine::Tweening
