// The looping rotation animation.
#include "game/utilities/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZandrelSDKSlim {

// Kept as a quaternion, so restoring needs no round trip through Euler angles; IsLocal must hold
// the same value here and in RestoreInitialValue.
void Rotator::RecordInitialValue() {
  m_InitialRotation = IsLocal ? transform().localRotation() : transform().rotation();
}

void Rotator::RestoreInitialValue() {
  if (IsLocal) {
    transform().SetLocalRotation(m_InitialRotation);
  } else {
    transform().SetRotation(m_InitialRotation);
  }
}

// FinalLocalRotation is taken as world angles unless IsLocal is set, whatever its name.
Engine::Tweening::Tween Rotator::CreateTween() {
  return IsLocal ? Engine::Tweening::LocalRotate(transform(), FinalLocalRotation, Duration)
                 : Engine::Tweening::Rotate(transform(), FinalLocalRotation, Duration);
}

}  // namespace ZandrelSDKSlim
