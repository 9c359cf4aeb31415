// A handle to a sequence: a timeline of nested tweens, intervals and callbacks played as one
// tween (its loops and ease apply over the whole). Nested tweens belong to the sequence: they are
// not advanced on their own, and their own controls are ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <functional>

#include "engine/tween/TweenControls.h"

namespace Engine::Tweening {

class Sequence final : public TweenControls<Sequence> {
 public:
  Sequence() = default;

  // The layout can be changed until the sequence starts or is nested in another one. The tween
  // added must be a fresh top-level tween (never advanced) or sequence; it takes its delay
  // along as an interval before it.

  // At the end of the sequence.
  Sequence& Append(const TweenHandle& tween);
  // At the start, moving everything else later by the tween's length.
  Sequence& Prepend(const TweenHandle& tween);
  // At the start time of the last tween appended, prepended, joined or inserted.
  Sequence& Join(const TweenHandle& tween);
  // At `time` seconds; the sequence lengthens if the tween ends later than it.
  Sequence& Insert(float time, const TweenHandle& tween);

  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);

  // Zero-length callbacks, run when the playhead crosses their time.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& PrependCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  friend class TweenManager;
  Sequence(std::shared_ptr<TweenManagerLink> link, std::uint32_t slot, std::uint32_t generation)
      : TweenControls(std::move(link), slot, generation) {}
};

}  // namespace Engine::Tweening
