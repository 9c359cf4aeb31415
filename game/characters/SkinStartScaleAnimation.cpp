// The grow-in of a body outside the mini-game phase.
#include "game/characters/SkinStartScaleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharacterSignals.h"

namespace ZR::Game::Characters {

// Sets the body to k_StartScale on its first frame and tweens it to full size, fast at first and
// slowing at the end; during the mini-game phase the scale is left untouched.
void SkinStartScaleAnimation::Start() {
  m_ScaleTween.Kill();
  if (CharacterSignals::CurrentGameCycle() == Data::GameConstants::eGameCycleType::MiniGame) return;
  transform().SetLocalScale(Engine::Vector3::one() * k_StartScale);
  m_ScaleTween = Engine::Tweening::ScaleTo(transform(), 1.0f, k_Time);
  m_ScaleTween.SetEase(Engine::Tweening::Ease::OutSine);
}

}  // namespace ZR::Game::Characters
