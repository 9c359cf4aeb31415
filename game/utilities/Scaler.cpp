// The looping scale animation.
#include "game/utilities/Scaler.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZandrelSDKSlim {

void Scaler::RecordInitialValue() { m_InitialScale = transform().localScale(); }

void Scaler::RestoreInitialValue() { transform().SetLocalScale(m_InitialScale); }

Engine::Tweening::Tween Scaler::CreateTween() {
  // Written to the node and not to m_InitialScale, so RestoreInitialValue puts back the recorded
  // scale rather than InitialScale.
  if (SetInitialScaleStart) transform().SetLocalScale(InitialScale);
  return Engine::Tweening::ScaleTo(transform(), FinalScale, Duration);
}

}  // namespace ZandrelSDKSlim
