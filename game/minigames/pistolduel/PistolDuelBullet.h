// A duel's bullet: it flies level from the gun to a point just beyond the victim's spot, and only
// when it arrives is its damage dealt (by the duel's arrival callback). Its muzzle flash stays
// where it was fired, its impact effect where it arrives.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class PistolDuelCharacterController;

class PistolDuelBullet final : public Engine::Component {
 public:
  using MoveCompletedListener = std::function<void(PistolDuelBullet&)>;

  // Strength of the push given to the victim's body on arrival.
  float ExplosionPower = 10.0f;
  // Lives this bullet takes.
  int Damage = 1;

  // Stores shooter, victim, callback and damage and starts the flight.
  void Init(PistolDuelCharacterController* i_Creator, PistolDuelCharacterController* i_Victim,
            MoveCompletedListener i_MoveCompletedListener, int i_Damage);

  PistolDuelCharacterController* Creator() const { return m_Creator.Get(); }
  PistolDuelCharacterController* Victim() const { return m_Victim.Get(); }
  // The flight's aim (valid after Init).
  Engine::Vector3 Target() const { return m_Target; }
  bool IsFlying() const { return m_MoveTween.IsActive(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetEffects(Engine::GameObject* i_Muzzle, Engine::GameObject* i_Impact) {
    m_Muzzle = i_Muzzle;
    m_Impact = i_Impact;
  }
  void SetFlight(float i_Velocity, float i_Offset) {
    m_Velocity = i_Velocity;
    m_Offset = i_Offset;
  }
  Engine::GameObject* Muzzle() const { return m_Muzzle.Get(); }
  Engine::GameObject* Impact() const { return m_Impact.Get(); }

 protected:
  // The muzzle flash leaves the bullet and stays under the level root.
  void Start() override;
  // A disabled bullet stops flying.
  void OnDisable() override;

 private:
  void moveCompleted();

  Engine::Ref<PistolDuelCharacterController> m_Creator;
  Engine::Ref<PistolDuelCharacterController> m_Victim;
  Engine::Ref<Engine::GameObject> m_Impact;
  Engine::Ref<Engine::GameObject> m_Muzzle;
  float m_Velocity = 20.0f;
  float m_Offset = 1.0f;
  Engine::Vector3 m_Target;
  Engine::Tweening::Tween m_MoveTween;
  MoveCompletedListener m_MoveCompletedListener;
};

}  // namespace ZR::Game::Objects
