// A particle effect on a scene object: muzzle flashes, hits, explosions, confetti, victory
// sparkles. An emitter spawns particles at a rate over time and in bursts while it plays; each
// particle lives for a drawn lifetime, flies off at a drawn speed in a direction given by the
// emitter's shape, falls under gravity, and changes size and colour over its life.
//
// The world's ParticleUpdateSystem steps every enabled system once per frame, after the routines
// and before LateUpdate, by the scaled frame time (or the unscaled one when asked); a system
// stepped by hand (autoStep off) advances only through Simulate. Every random draw comes from
// Engine::Random on the main thread, so a seeded run spawns the same particles.
//
// Particles live in a pool of parallel arrays sized to maxParticles on first use; once warm a
// step allocates nothing. Dead particles are replaced by the last live one, so the order of the
// pool is not the order of spawning. The front end draws the particles as camera-facing quads with
// the system's material (its texture, or a soft round dot without one) and blend.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/LifetimeCurve.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleSimulationSpace {
  Local,  // particles follow the object as it moves and turns
  World,  // particles stay where they were spawned
};

enum class ParticleShape {
  Cone,       // from a disc of `radius` across the object's forward axis, within `angle` of it
  Sphere,     // from inside a ball of `radius`, outward in every direction
  Direction,  // from the object's position along `direction`, spread within `angle` of it
};

enum class ParticleBlend { Alpha, Additive };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// An inclusive range of floats a value is drawn from (min == max gives the value itself).
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value)
      : min(value), max(value) {}  // NOLINT: a constant reads as one value
  constexpr ParticleRange(float min_, float max_) : min(min_), max(max_) {}
  float Draw() const;
};

// `minCount`..`maxCount` particles (inclusive) at `time` seconds into every cycle.
struct ParticleBurst {
  float time = 0.0f;
  int minCount = 0;
  int maxCount = 0;
};

// What a system does, with the defaults of a fresh one. Changing a field takes effect at the next
// step (maxParticles: the pool grows or shrinks then; particles beyond a smaller cap go).
struct ParticleSettings {
  float duration = 5.0f;  // seconds of one cycle (at least 0.001)
  bool looping = true;
  bool playOnAwake = true;  // plays whenever the component becomes enabled
  bool useUnscaledTime = false;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;

  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f};
  ParticleRange startSize{1.0f};
  Color startColor = Color::white();
  Vector3 gravity = Vector3::zero();  // world-space acceleration, units per second squared

  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // degrees
  float radius = 1.0f;
  Vector3 direction = Vector3::forward();  // the Direction shape's axis, in the object's space

  // Multiply the start colour and size over each particle's life.
  LifetimeCurve<Color> colorOverLifetime{Color::white()};
  LifetimeCurve<float> sizeOverLifetime{1.0f};

  ParticleBlend blend = ParticleBlend::Alpha;
};

class ParticleSystem final : public Renderer {
 public:
  ParticleSettings& settings() { return m_Settings; }
  const ParticleSettings& settings() const { return m_Settings; }

  // Starts emitting; a system that was stopped starts a new cycle at time 0. Playing again while
  // playing changes nothing.
  void Play();
  // Stops emitting; the particles already out live their lives unless asked to be cleared.
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every particle at once; emission goes on if it was going.
  void Clear();
  // Spawns `count` particles now, playing or not (as many as fit under maxParticles).
  void Emit(int count);
  // Advances the system by `seconds`, as a frame would; with `restart`, first clears it and starts
  // a new cycle at time 0. Plays a stopped system.
  void Simulate(float seconds, bool restart = false);

  // Whether the world steps the system with the frame (on by default). Off, only Simulate does.
  bool autoStep() const { return m_AutoStep; }
  void SetAutoStep(bool on) { m_AutoStep = on; }

  // Playing: emitting, or no longer emitting with particles still alive after a Play.
  bool isPlaying() const { return m_Playing; }
  bool isEmitting() const { return m_Emitting; }
  bool isStopped() const { return !m_Playing; }
  // Seconds into the current cycle.
  float time() const { return m_Time; }

  // The live particles; index order is the pool's, not the spawning order. Positions and
  // velocities are in the simulation space (the object's local space for Local).
  int particleCount() const { return m_Count; }
  Vector3 position(int i) const { return {m_PosX[i], m_PosY[i], m_PosZ[i]}; }
  Vector3 velocity(int i) const { return {m_VelX[i], m_VelY[i], m_VelZ[i]}; }
  Vector3 worldPosition(int i) const;
  float age(int i) const { return m_Age[i]; }
  float lifetime(int i) const { return m_Lifetime[i]; }
  float size(int i) const { return m_Size[i]; }
  Color color(int i) const { return m_Color[i]; }

  // The world's per-frame step (by the scaled or unscaled frame time).
  void StepWithFrame();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Advance(float seconds);
  void EnsureCapacity();
  void AgeAndRemoveDead(float seconds);
  void Integrate(float seconds);
  void EmitOverTime(float seconds);
  void Spawn(int count);
  void SpawnOne(int index);
  void RemoveAt(int index);

  ParticleSettings m_Settings;
  bool m_AutoStep = true;
  bool m_Playing = false;
  bool m_Emitting = false;
  float m_Time = 0.0f;
  float m_RateCarry = 0.0f;  // the part of a particle the rate has owed since the last spawn

  int m_Count = 0;
  std::vector<float> m_PosX, m_PosY, m_PosZ;
  std::vector<float> m_VelX, m_VelY, m_VelZ;
  std::vector<float> m_Age, m_Lifetime, m_StartSize, m_Size;
  std::vector<Color> m_StartColor, m_Color;
};

}  // namespace Engine
