// The beam's travelling end, its drawn line and its effects.
#include "game/minigames/magicduel/MagicDuelLaser.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/BeamMaterial.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Objects {

// Moves the far end of one beam and draws the line to it. SetHitPosition starts the tweens that
// carry the hit effect and the burst, and LateUpdate then reads the hit effect's position and
// rebuilds the line and the texture scales from it. The duel drives the rest from outside: it
// starts the burst on a hit and puts the beam out at the end. The particle systems that StopAll
// stops are gathered on Start.
void MagicDuelLaser::Start() {
  if (m_Effects.empty()) collectEffects();
}

void MagicDuelLaser::collectEffects() {
  for (Engine::ParticleSystem* system :
       gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    m_Effects.emplace_back(system);
  }
  if (!m_HitEffect) return;
  for (Engine::ParticleSystem* system :
       m_HitEffect->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    m_Hit.emplace_back(system);
  }
}

// Both running moves are killed before the check for a target, so the new ones start from wherever
// the nodes are now. The hit effect sets the travel time and the burst takes the same time from
// its own place: 6 units at a velocity of 3 take 2 seconds.
void MagicDuelLaser::SetHitPosition(Engine::Vector3 i_Position) {
  m_HitPositionTween.Kill();
  m_ExplosionPositionTween.Kill();
  // One schedule for both: the burst keeps to the meeting point, at the beam's constant speed.
  const Engine::Transform* from = m_HitEffect   ? &m_HitEffect->transform()
                                  : m_Explosion ? &m_Explosion->transform()
                                                : nullptr;
  if (from == nullptr) return;
  const float distance = Engine::Vector3::Distance(from->position(), i_Position);
  // A velocity of zero or less gives a move of no duration instead of a division by zero.
  const float seconds = m_HitVelocity > 0.0f ? distance / m_HitVelocity : 0.0f;
  if (m_HitEffect) {
    m_HitPositionTween = Engine::Tweening::Move(m_HitEffect->transform(), i_Position, seconds)
                             .SetEase(Engine::Tweening::Ease::Linear);
  }
  if (m_Explosion) {
    m_ExplosionPositionTween = Engine::Tweening::Move(m_Explosion->transform(), i_Position, seconds)
                                   .SetEase(Engine::Tweening::Ease::Linear);
  }
}

void MagicDuelLaser::LateUpdate() {
  Engine::LineRenderer* line = m_Laser.Get();
  if (line == nullptr) return;
  const std::shared_ptr<Engine::Material> material = line->material();
  // Last frame's lengths: the scales always trail the beam by one frame.
  material->SetTextureScale(Engine::Material::kMainTex, {Length.x, Length.y});
  material->SetTextureScale(Engine::BeamMaterial::kNoise, {Length.z, Length.w});

  const Engine::Vector3 from = transform().position();
  // Without a hit effect both ends coincide and the line has no length.
  Engine::Vector3 to = from;
  if (m_HitEffect) {
    const Engine::Transform& hit = m_HitEffect->transform();
    to = hit.position() + hit.forward() * m_HitOffset;
  }
  line->SetUseWorldSpace(true);
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);

  // Measured to the hit effect itself, so the offset added to the drawn end does not count.
  const float length =
      m_HitEffect ? Engine::Vector3::Distance(from, m_HitEffect->transform().position()) : 0.0f;
  // A texture length of 0.5 on a beam 8 units long gives a scale of 4; y and w keep their values.
  Length.x = m_MainTextureLength * length;
  Length.z = m_NoiseTextureLength * length;
}

void MagicDuelLaser::StopAll() {
  if (m_Laser) m_Laser->SetEnabled(false);
  for (const Engine::Ref<Engine::ParticleSystem>& system : m_Effects) {
    if (system && system->isPlaying()) system->Stop();
  }
}

void MagicDuelLaser::StartExplosion() {
  if (!m_Explosion) return;
  // A new cycle even while the last burst still plays: every hit bursts.
  m_Explosion->Stop();
  m_Explosion->Play();
}

void MagicDuelLaser::OnDisable() { m_HitPositionTween.Kill(); }

}  // namespace ZR::Game::Objects
