// The rope's length change.
#include "game/minigames/balloonwars/BalloonRope.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Objects {

// Changes the rope's length through the node's y scale alone, stopping a running change even for
// an instant one, so that no older tween overwrites the new length.
void BalloonRope::SetLength(float i_Value, float i_Time) {
  m_SetLengthTween.Kill();
  const Engine::Vector3 target{1.0f, i_Value, 1.0f};
  if (i_Time <= 0.0f) {
    transform().SetLocalScale(target);
    return;
  }
  m_SetLengthTween = Engine::Tweening::ScaleTo(transform(), target, i_Time)
                         .SetEase(Engine::Tweening::Ease::OutSine);
}

}  // namespace ZR::Game::Objects
