// Loose body pieces that become free physics bodies: released under the level root and sent off
// with a velocity or an explosion's push, later held kinematic again, and, once the time to
// remove runs out, shrunk away and switched off so nothing is simulated for ever.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/characters/ExplosionData.h"

namespace ZR::Game::Characters {

class Ragdoll final : public Engine::Component {
 public:
  // What a release sets: "never" until someone sets a time.
  static constexpr float k_NeverRemove = 99999.0f;
  // How long the shrink-away takes.
  static constexpr float k_ShrinkTime = 0.25f;

  // --- wiring by the template builder -------------------------------------------------------
  void AddRagdollTransform(Engine::Transform* i_Piece) {
    m_RagdollTransforms.emplace_back(i_Piece);
  }
  const std::vector<Engine::Ref<Engine::Transform>>& RagdollTransforms() const {
    return m_RagdollTransforms;
  }
  const std::vector<Engine::Ref<Engine::Rigidbody>>& Bodies() const { return m_Bodies; }

  // Seconds until the pieces shrink away.
  float TimeToRemove() const { return m_TimeToRemove; }
  void SetTimeToRemove(float i_Seconds) { m_TimeToRemove = i_Seconds; }

  // Every physics body under each piece (inactive ones too), in piece order.
  void FindAllBody();
  // Parents the object to the body whose centre of mass is nearest to it (the first on ties);
  // to the ragdoll itself without bodies.
  void AddObject(Engine::GameObject& i_Object);
  // Releases the pieces, then every body turns dynamic and takes the velocity.
  void StartRagdoll(Engine::Vector3 i_Velocity);
  // Releases the pieces, then the explosion pushes every body.
  void StartRagdoll(const Data::ExplosionData& i_Explosion, Engine::Vector3 i_Position);
  void SetVelocity(Engine::Vector3 i_Velocity);
  // After i_Delay seconds (at once when not above 0) every body turns kinematic; nothing while
  // the ragdoll is not active in the scene.
  void SetKinematic(float i_Delay);

 protected:
  // The time to remove runs down; the shrink-away starts when it drops below 0.
  void Update() override;
  void OnDisable() override;

 private:
  // Every piece under the level root and switched on; the removal is off again.
  void startRagdoll();
  Engine::Routine setKinematicRoutine(float i_Delay);
  void shrinkAway();
  void switchOff();

  std::vector<Engine::Ref<Engine::Transform>> m_RagdollTransforms;
  std::vector<Engine::Ref<Engine::Rigidbody>> m_Bodies;
  float m_TimeToRemove = k_NeverRemove;
  std::vector<Engine::Tweening::Tween> m_ShrinkTweens;
};

}  // namespace ZR::Game::Characters
