// One duellist's magic beam. Its own node is where the beam leaves the caster's hands; its hit
// effect is the beam's far end, the point where it meets the other beam, and travels at a constant
// speed to wherever the duel sends it, with the beam's burst following it. Every frame the drawn
// line runs from the hands to just past the hit effect, and the beam material's textures are
// repeated in proportion to the beam's length, so they keep their size as the beam grows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class MagicDuelLaser final : public Engine::Component {
 public:
  // The texture scales the line's material gets: x, y of "_MainTex", z, w of "_Noise".
  Engine::Vector4 Length = Engine::Vector4::one();

  // Sends the meeting point (a world position): the hit effect and the burst travel there at
  // the beam's speed, in a straight line, whatever move was running.
  void SetHitPosition(Engine::Vector3 i_Position);
  // The beam goes out: its line is switched off and its particle systems stop emitting.
  void StopAll();
  // The burst at the meeting point (for the clips' events; the duel plays it on every hit).
  void StartExplosion();

  // Whether the hit effect is still on its way to the last meeting point sent.
  bool IsHitMoving() const { return m_HitPositionTween.IsActive(); }
  Engine::GameObject* HitEffect() const { return m_HitEffect.Get(); }
  Engine::ParticleSystem* Explosion() const { return m_Explosion.Get(); }
  Engine::LineRenderer* Laser() const { return m_Laser.Get(); }
  float HitVelocity() const { return m_HitVelocity; }
  const std::vector<Engine::Ref<Engine::ParticleSystem>>& Effects() const { return m_Effects; }
  const std::vector<Engine::Ref<Engine::ParticleSystem>>& Hit() const { return m_Hit; }

  // --- wiring by the template builder -------------------------------------------------------
  void SetHitEffect(Engine::GameObject* i_HitEffect, float i_HitOffset) {
    m_HitEffect = i_HitEffect;
    m_HitOffset = i_HitOffset;
  }
  void SetLaser(Engine::LineRenderer* i_Laser) { m_Laser = i_Laser; }
  void SetTextureLengths(float i_Main, float i_Noise) {
    m_MainTextureLength = i_Main;
    m_NoiseTextureLength = i_Noise;
  }
  void SetHitVelocity(float i_Velocity) { m_HitVelocity = i_Velocity; }
  void SetExplosion(Engine::ParticleSystem* i_Explosion) { m_Explosion = i_Explosion; }

 protected:
  // Collects the beam's particle systems, once.
  void Start() override;
  // The line follows the hit effect after this frame's moves.
  void LateUpdate() override;
  // A beam switched off stops its hit effect where it is.
  void OnDisable() override;

 private:
  void collectEffects();

  Engine::Ref<Engine::GameObject> m_HitEffect;
  float m_HitOffset = 0.0f;
  Engine::Ref<Engine::LineRenderer> m_Laser;
  float m_MainTextureLength = 1.0f;
  float m_NoiseTextureLength = 1.0f;
  float m_HitVelocity = 1.0f;
  Engine::Ref<Engine::ParticleSystem> m_Explosion;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_Effects;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_Hit;
  Engine::Tweening::Tween m_HitPositionTween;
  Engine::Tweening::Tween m_ExplosionPositionTween;
};

}  // namespace ZR::Game::Objects
