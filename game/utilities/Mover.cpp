// The looping position animation.
#include "game/utilities/Mover.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZandrelSDKSlim {

// IsLocal must not change between this and RestoreInitialValue: a position recorded in world space
// would be put back as a local one.
void Mover::RecordInitialValue() {
  m_InitialPosition = IsLocal ? transform().localPosition() : transform().position();
}

void Mover::RestoreInitialValue() {
  if (IsLocal) {
    transform().SetLocalPosition(m_InitialPosition);
  } else {
    transform().SetPosition(m_InitialPosition);
  }
}

// Heads for FinalPosition in the same space the start was recorded in.
Engine::Tweening::Tween Mover::CreateTween() {
  return IsLocal ? Engine::Tweening::LocalMove(transform(), FinalPosition, Duration)
                 : Engine::Tweening::Move(transform(), FinalPosition, Duration);
}

}  // namespace ZandrelSDKSlim
