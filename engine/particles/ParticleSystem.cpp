// The emitter and the particle pool. A step first ages the live particles and drops the dead,
// then moves the rest, then spawns what the rate and the bursts ask for at age 0, so a particle
// is seen at its spawning point on the frame it appears.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleUpdateSystem.h"

namespace Engine {

namespace {

constexpr float kMinDuration = 0.001f;
constexpr float kMaxCyclesPerStep = 1000.0f;

// A unit direction within `angleDegrees` of +z, uniform over the spherical cap.
Vector3 DirectionInCone(float angleDegrees) {
  const float angle = Mathf::Clamp(angleDegrees, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosZ = 1.0f - Random::Value() * (1.0f - std::cos(angle));
  const float phi = Random::Value() * 2.0f * Mathf::PI;
  const float sinZ = std::sqrt(std::max(0.0f, 1.0f - cosZ * cosZ));
  return {sinZ * std::cos(phi), sinZ * std::sin(phi), cosZ};
}

// A point inside the unit disc of the xy plane, uniform over its area.
Vector3 PointInDisc(float radius) {
  const float r = radius * std::sqrt(Random::Value());
  const float phi = Random::Value() * 2.0f * Mathf::PI;
  return {r * std::cos(phi), r * std::sin(phi), 0.0f};
}

}  // namespace

float ParticleRange::Draw() const { return min == max ? min : Random::RangeInclusive(min, max); }

void ParticleSystem::OnEnable() {
  world().System<ParticleUpdateSystem>().Register(this);
  if (m_Settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { world().System<ParticleUpdateSystem>().Unregister(this); }

void ParticleSystem::Play() {
  if (m_Emitting) return;
  if (!m_Playing) {
    m_Time = 0.0f;
    m_RateCarry = 0.0f;
  }
  m_Playing = true;
  m_Emitting = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  m_Emitting = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
  if (m_Count == 0) m_Playing = false;
}

void ParticleSystem::Clear() {
  m_Count = 0;
  if (!m_Emitting) m_Playing = false;
}

void ParticleSystem::Emit(int count) {
  EnsureCapacity();
  Spawn(count);
}

void ParticleSystem::Simulate(float seconds, bool restart) {
  if (restart) {
    Clear();
    m_Emitting = false;
    m_Playing = false;
  }
  Play();
  Advance(seconds);
}

void ParticleSystem::StepWithFrame() {
  if (!m_AutoStep || !m_Playing) return;
  Advance(m_Settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

Vector3 ParticleSystem::worldPosition(int i) const {
  return m_Settings.simulationSpace == ParticleSimulationSpace::Local
             ? transform().TransformPoint(position(i))
             : position(i);
}

void ParticleSystem::Advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  EnsureCapacity();
  AgeAndRemoveDead(seconds);
  Integrate(seconds);
  if (m_Emitting) EmitOverTime(seconds);
  if (!m_Emitting && m_Count == 0) m_Playing = false;
}

void ParticleSystem::EnsureCapacity() {
  const size_t cap = static_cast<size_t>(std::max(0, m_Settings.maxParticles));
  if (m_PosX.size() == cap) return;
  for (std::vector<float>* array : {&m_PosX, &m_PosY, &m_PosZ, &m_VelX, &m_VelY, &m_VelZ, &m_Age,
                                    &m_Lifetime, &m_StartSize, &m_Size}) {
    array->resize(cap);
  }
  m_StartColor.resize(cap);
  m_Color.resize(cap);
  m_Count = std::min(m_Count, static_cast<int>(cap));
}

void ParticleSystem::AgeAndRemoveDead(float seconds) {
  for (int i = 0; i < m_Count;) {
    m_Age[i] += seconds;
    if (m_Age[i] >= m_Lifetime[i]) {
      // The last particle takes this slot; it is aged when the loop reaches it here.
      RemoveAt(i);
      continue;
    }
    ++i;
  }
}

void ParticleSystem::RemoveAt(int index) {
  const int last = --m_Count;
  if (index == last) return;
  m_PosX[index] = m_PosX[last];
  m_PosY[index] = m_PosY[last];
  m_PosZ[index] = m_PosZ[last];
  m_VelX[index] = m_VelX[last];
  m_VelY[index] = m_VelY[last];
  m_VelZ[index] = m_VelZ[last];
  m_Age[index] = m_Age[last];
  m_Lifetime[index] = m_Lifetime[last];
  m_StartSize[index] = m_StartSize[last];
  m_Size[index] = m_Size[last];
  m_StartColor[index] = m_StartColor[last];
  m_Color[index] = m_Color[last];
}

void ParticleSystem::Integrate(float seconds) {
  Vector3 g = m_Settings.gravity;
  if (m_Settings.simulationSpace == ParticleSimulationSpace::Local && g != Vector3::zero()) {
    g = transform().InverseTransformDirection(g);
  }
  const int n = m_Count;
  const Vector3 dv = g * seconds;
  for (int i = 0; i < n; ++i) {
    m_VelX[i] += dv.x;
    m_VelY[i] += dv.y;
    m_VelZ[i] += dv.z;
    m_PosX[i] += m_VelX[i] * seconds;
    m_PosY[i] += m_VelY[i] * seconds;
    m_PosZ[i] += m_VelZ[i] * seconds;
  }
  const bool sizeCurve = !m_Settings.sizeOverLifetime.empty();
  const bool colorCurve = !m_Settings.colorOverLifetime.empty();
  if (!sizeCurve && !colorCurve) return;
  for (int i = 0; i < n; ++i) {
    const float t = m_Age[i] / m_Lifetime[i];
    if (sizeCurve) m_Size[i] = m_StartSize[i] * m_Settings.sizeOverLifetime.Evaluate(t);
    if (colorCurve) m_Color[i] = m_StartColor[i] * m_Settings.colorOverLifetime.Evaluate(t);
  }
}

void ParticleSystem::EmitOverTime(float seconds) {
  const float duration = std::max(kMinDuration, m_Settings.duration);
  float from = m_Time;
  float to = m_Time + seconds;
  // A step across very many cycles (a long hitch, a big Simulate) plays only the last of them:
  // the pool holds no more than those could spawn, and the loop below stays short.
  if (m_Settings.looping && to - from > duration * kMaxCyclesPerStep) {
    from = 0.0f;
    to = std::fmod(to, duration) + duration * (kMaxCyclesPerStep - 1);
  }
  // One pass per cycle the step crosses: bursts fire when their time lies in [from, end).
  while (true) {
    const float end = std::min(to, duration);
    m_RateCarry += std::max(0.0f, m_Settings.rateOverTime) * (end - from);
    // Whole particles owed; what exceeds any pool is dropped, not carried (nor overflowed).
    const float owed = std::floor(m_RateCarry);
    m_RateCarry -= owed;
    Spawn(static_cast<int>(std::min(owed, 1.0e9f)));
    for (const ParticleBurst& burst : m_Settings.bursts) {
      if (burst.time >= from && burst.time < end) {
        Spawn(Random::RangeInclusive(burst.minCount, burst.maxCount));
      }
    }
    if (to < duration) {
      m_Time = to;
      return;
    }
    if (!m_Settings.looping) {
      m_Time = duration;
      m_Emitting = false;
      return;
    }
    to -= duration;
    from = 0.0f;
  }
}

void ParticleSystem::Spawn(int count) {
  const int room = static_cast<int>(m_PosX.size()) - m_Count;
  const int n = std::min(std::max(0, count), room);
  for (int k = 0; k < n; ++k) SpawnOne(m_Count++);
}

void ParticleSystem::SpawnOne(int i) {
  const ParticleSettings& s = m_Settings;
  m_Lifetime[i] = std::max(1e-4f, s.startLifetime.Draw());
  const float speed = s.startSpeed.Draw();
  m_StartSize[i] = s.startSize.Draw();
  Vector3 position = Vector3::zero();
  Vector3 direction = Vector3::forward();
  switch (s.shape) {
    case ParticleShape::Cone:
      position = PointInDisc(s.radius);
      direction = DirectionInCone(s.angle);
      break;
    case ParticleShape::Sphere:
      direction = DirectionInCone(180.0f);
      position = direction * (s.radius * std::cbrt(Random::Value()));
      break;
    case ParticleShape::Direction: {
      const Vector3 axis =
          s.direction.sqrMagnitude() > 0.0f ? s.direction.normalized() : Vector3::forward();
      direction = Quaternion::FromToRotation(Vector3::forward(), axis) * DirectionInCone(s.angle);
      break;
    }
  }
  Vector3 velocity = direction * speed;
  if (s.simulationSpace == ParticleSimulationSpace::World) {
    position = transform().TransformPoint(position);
    velocity = transform().TransformDirection(velocity);
  }
  m_PosX[i] = position.x;
  m_PosY[i] = position.y;
  m_PosZ[i] = position.z;
  m_VelX[i] = velocity.x;
  m_VelY[i] = velocity.y;
  m_VelZ[i] = velocity.z;
  m_Age[i] = 0.0f;
  m_Size[i] = m_StartSize[i] * s.sizeOverLifetime.Evaluate(0.0f);
  m_StartColor[i] = s.startColor;
  m_Color[i] = s.startColor * s.colorOverLifetime.Evaluate(0.0f);
}

}  // namespace Engine
