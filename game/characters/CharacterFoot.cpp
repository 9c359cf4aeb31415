// The foot's jump through the transform tween shortcut, and its body held kinematic in a race.
#include "game/characters/CharacterFoot.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharacterSignals.h"

namespace ZR::Game::Characters {

void CharacterFoot::AnimateToTargetPosition(Engine::Vector3 i_Position) {
  // The old jump must end before its handle is overwritten below; OnDisable can stop only the
  // tween held in m_MoveTween.
  m_MoveTween.Kill();
  m_TargetPosition = i_Position;
  const Data::TweenBaseData& basic = m_MoveAnimationData.Basic;
  m_MoveTween =
      Engine::Tweening::Jump(transform(), i_Position, m_MoveAnimationData.Power, 1, basic.Time);
  m_MoveTween.SetDelay(basic.Delay).SetEase(basic.Ease);
}

void CharacterFoot::OnEnable() {
  // Until the first jump, TargetPosition() therefore reports the place where the foot was enabled.
  m_TargetPosition = transform().position();
  using eGameCycleType = CharacterSignals::eGameCycleType;
  using eMiniGameType = CharacterSignals::eMiniGameType;
  // With no sources installed the phase reads LobbyWelcome, so the first test alone passes and a
  // foot outside any tournament turns kinematic too.
  if (CharacterSignals::CurrentGameCycle() != eGameCycleType::MiniGame ||
      CharacterSignals::CurrentMiniGame() == eMiniGameType::Running) {
    StartCoroutine(setKinematicRoutine());
  }
}

Engine::Routine CharacterFoot::setKinematicRoutine() {
  // The phase and mini-game were judged in OnEnable and are not read again after this wait.
  co_await Engine::Seconds(k_DelayToKinematic);
  SetIsKinematic(true);
}

void CharacterFoot::SetIsKinematic(bool i_IsKinematic) {
  // Without a body the request is dropped, not remembered for a body set later.
  if (m_Body) m_Body->SetIsKinematic(i_IsKinematic);
}

void DescribeRecord(Engine::RecordSchema<CharacterFoot::MoveAnimationData>& r) {
  using MoveAnimationData = CharacterFoot::MoveAnimationData;
  r.Field("Power", &MoveAnimationData::Power);
  r.Field("Basic", &MoveAnimationData::Basic);
}

}  // namespace ZR::Game::Characters
