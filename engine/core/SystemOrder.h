// The one order in which the world drives its systems at every point of a frame (frame begin,
// each fixed step, after the routines, after LateUpdate, scene unload). A system declares its
// place with `static constexpr SystemOrder kOrder = SystemOrder::...;`; a new system adds its
// entry here, where the whole order can be read and reviewed at once.
#pragma once

namespace Engine {

enum class SystemOrder : int {
  // Frame begin: work queued by other threads (ad callbacks and the like) is run first, so the
  // rest of the frame sees it.
  Dispatcher = 100,
  // Frame begin: this frame's pointer state is latched before anything reads it.
  Input = 200,
  // Fixed step: fixed tweens move bodies before the integration, as scripts' FixedUpdate does;
  // after the routines: scaled and unscaled tweens; after LateUpdate: late tweens.
  Tweens = 300,
  // Fixed step: bodies integrate after every FixedUpdate and the fixed tweens.
  Physics = 400,
  // After the routines: animators sample after the tweens, so a clip has the last word on the
  // bones it drives.
  Animators = 500,
  // After the routines: particles simulate after everything that moved their emitters.
  Particles = 600,
  // Sound queued this frame is handed to the mixer once everything else has run.
  Audio = 700,
  // Frame begin and after LateUpdate: canvases lay out last, after everything that moved a
  // rectangle, and again before this frame's pointer events are hit-tested.
  Canvas = 800,
};

}  // namespace Engine
