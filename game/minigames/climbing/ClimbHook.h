// One hook of a climbing lane: where a hand grips it (a grip point per hand, or the hook itself),
// how the hand's target is posed while holding it, the sign that asks for the gesture to climb
// to it, and its visible part, which shrinks away when the hand lets go. A hook may also be
// breakable: it explodes under a climber who drops off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/characters/ExplodingObjectBase.h"
#include "game/gestures/GestureType.h"
#include "game/minigames/shared/GestureSign.h"

namespace ZR::Game::Objects {

class ClimbHook final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;
  static constexpr float k_HideTime = 0.2f;

  // Which side the hook is on; it is gripped with that side's hand.
  void Init(bool i_IsLeft) { m_IsLeft = i_IsLeft; }
  // The visible part flattens away, then switches off.
  void Hide();

  bool IsLeft() const { return m_IsLeft; }
  GestureSign* GetGestureSign() const { return m_GestureSign.Get(); }
  // The sign's gesture; Universal without a sign.
  eType GestureType() const;

  // The grip points' world pose; the hook's own without that grip point.
  Engine::Vector3 LeftPosition() const;
  Engine::Vector3 RightPosition() const;
  Engine::Vector3 LeftRotation() const;
  Engine::Vector3 RightRotation() const;
  Engine::Vector3 CentrePosition() const { return (LeftPosition() + RightPosition()) * 0.5f; }
  // The grip of the hand that holds this hook.
  Engine::Vector3 ClimbPosition() const { return m_IsLeft ? LeftPosition() : RightPosition(); }
  Engine::Vector3 ClimbRotation() const { return m_IsLeft ? LeftRotation() : RightRotation(); }

  Engine::Transform* LeftAnimator() const { return m_LeftAnimator.Get(); }
  Engine::Transform* RigthAnimator() const { return m_RigthAnimator.Get(); }
  Engine::GameObject* MainRender() const { return m_MainRender.Get(); }
  ZandrelSDKSlim::ExplodingObjectBase* Exploding() const { return m_Exploding.Get(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetAnimators(Engine::Transform* i_Left, Engine::Transform* i_Right) {
    m_LeftAnimator = i_Left;
    m_RigthAnimator = i_Right;
  }
  void SetGrips(Engine::Transform* i_Left, Engine::Transform* i_Right) {
    m_Left = i_Left;
    m_Right = i_Right;
  }
  void SetGestureSign(GestureSign* i_Sign) { m_GestureSign = i_Sign; }
  void SetMainRender(Engine::GameObject* i_Render) { m_MainRender = i_Render; }
  void SetExploding(ZandrelSDKSlim::ExplodingObjectBase* i_Exploding) { m_Exploding = i_Exploding; }

 protected:
  void OnDisable() override { m_HideTween.Kill(); }

 private:
  const Engine::Transform& grip(const Engine::Ref<Engine::Transform>& i_Point) const {
    return i_Point ? *i_Point : transform();
  }

  Engine::Ref<Engine::Transform> m_LeftAnimator;
  Engine::Ref<Engine::Transform> m_RigthAnimator;
  Engine::Ref<GestureSign> m_GestureSign;
  Engine::Ref<Engine::Transform> m_Left;
  Engine::Ref<Engine::Transform> m_Right;
  Engine::Ref<Engine::GameObject> m_MainRender;
  Engine::Ref<ZandrelSDKSlim::ExplodingObjectBase> m_Exploding;
  bool m_IsLeft = false;
  Engine::Tweening::Tween m_HideTween;
};

}  // namespace ZR::Game::Objects
