// A balloon war's bullet: it flies straight from the gun to the point its victim balloon offered
// when it was fired, and pops the balloon on arrival (if the balloon is still there and live).
// Its muzzle flash stays where it was fired, its impact where it arrives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class Balloon;
class BalloonCharacter;

class BalloonWarBullet final : public Engine::Component {
 public:
  // Stores shooter and victim and starts the flight to the victim's attack point.
  void Init(BalloonCharacter* i_Creator, Balloon* i_Victim);

  BalloonCharacter* Creator() const { return m_Creator.Get(); }
  Balloon* Victim() const { return m_Victim.Get(); }
  // The flight's aim (valid after Init).
  Engine::Vector3 Target() const { return m_Target; }
  bool IsFlying() const { return m_MoveTween.IsActive(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetEffects(Engine::GameObject* i_Muzzle, Engine::GameObject* i_Impact) {
    m_Muzzle = i_Muzzle;
    m_Impact = i_Impact;
  }
  void SetVelocity(float i_Velocity) { m_Velocity = i_Velocity; }
  Engine::GameObject* Muzzle() const { return m_Muzzle.Get(); }
  Engine::GameObject* Impact() const { return m_Impact.Get(); }

 protected:
  // The muzzle flash leaves the bullet and stays under the level root.
  void Start() override;
  // A disabled bullet stops flying.
  void OnDisable() override { m_MoveTween.Kill(); }

 private:
  void moveCompleted();

  Engine::Ref<BalloonCharacter> m_Creator;
  Engine::Ref<Balloon> m_Victim;
  Engine::Ref<Engine::GameObject> m_Impact;
  Engine::Ref<Engine::GameObject> m_Muzzle;
  float m_Velocity = 25.0f;
  Engine::Vector3 m_Target;
  Engine::Tweening::Tween m_MoveTween;
};

}  // namespace ZR::Game::Objects
