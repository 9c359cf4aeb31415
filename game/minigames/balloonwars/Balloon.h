// One balloon of a prize: it shows the gesture that pops it, grows in from nothing, becomes
// attackable the moment it starts to show, and pops when a bullet reaches it while it is live
// (a bullet that reaches it after someone else's popped it does nothing).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/gestures/GestureType.h"
#include "game/minigames/balloonwars/BalloonRope.h"
#include "game/minigames/shared/GestureSign.h"

namespace ZR::Game::Objects {

class BalloonWarBullet;

class Balloon final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;
  enum class eState { Fall = 0, Idle = 1, Die = 2 };
  using ExplosionCallback = std::function<void(Balloon&, BalloonWarBullet&)>;

  // Set by the balloon's prize: told when this balloon pops, with the bullet that popped it.
  ExplosionCallback ExplosionEvent;

  eType GestureType() const { return m_GestureType; }
  // Stores the type and shows its picture on the balloon's sign; the body (and its pop) take the
  // type's colour, so balloons of one gesture look alike.
  void SetGestureType(eType i_Type);
  // Where bullets fly and shooters aim: the attack point, or the balloon itself without one.
  Engine::Vector3 AttackPosition() const;
  eState State() const { return m_State; }
  BalloonRope* Rope() const { return m_BalloonRope.Get(); }

  // Grows to full size over the show time; live (attackable) from this moment on.
  void Show();
  // A bullet arrived: a live balloon pops (its prize is told, its pop effect stays behind under
  // the level root and the balloon goes); any other does nothing.
  void Hit(BalloonWarBullet& i_Bullet);
  // The tutorial's highlight, as the sign shows and hides it (hiding after i_Delay seconds).
  void ShowTutorialMask();
  void HideTutorialMask(float i_Delay);
  // Moves and turns the balloon (local) over the move time with ease OutSine.
  void SetTransformData(Engine::Vector3 i_LocalPosition, Engine::Vector3 i_LocalEulerAngles);

  // --- wiring by the template builder -------------------------------------------------------
  // The sign carries the gesture's picture (its main renderer) and the tutorial's highlight.
  void SetParts(BalloonRope* i_Rope, GestureSign* i_Sign, Engine::Transform* i_AttackPosition,
                Engine::GameObject* i_Explosion) {
    m_BalloonRope = i_Rope;
    m_Sign = i_Sign;
    m_AttackPosition = i_AttackPosition;
    m_Explosion = i_Explosion;
  }
  void SetBody(Engine::Renderer* i_Body, std::vector<Engine::Color> i_Colors) {
    m_Body = i_Body;
    m_Colors = std::move(i_Colors);
  }
  void SetTimes(float i_ShowTime, float i_MoveTime) {
    m_ShowTime = i_ShowTime;
    m_MoveTime = i_MoveTime;
  }
  GestureSign* Sign() const { return m_Sign.Get(); }
  Engine::GameObject* TutorialMask() const { return m_Sign ? m_Sign->TutorialMask() : nullptr; }
  Engine::GameObject* Explosion() const { return m_Explosion.Get(); }

 protected:
  // A disabled balloon stops its moves.
  void OnDisable() override;

 private:
  Engine::Ref<BalloonRope> m_BalloonRope;
  Engine::Ref<GestureSign> m_Sign;
  float m_ShowTime = 0.15f;
  float m_MoveTime = 0.15f;
  Engine::Ref<Engine::Transform> m_AttackPosition;
  Engine::Ref<Engine::GameObject> m_Explosion;
  Engine::Ref<Engine::Renderer> m_Body;
  std::vector<Engine::Color> m_Colors;
  eState m_State = eState::Fall;
  eType m_GestureType = eType::None;
  Engine::Tweening::Tween m_SetLocalPosition;
  Engine::Tweening::Tween m_SetLocalRotation;
  Engine::Tweening::Tween m_Show;
};

}  // namespace ZR::Game::Objects
