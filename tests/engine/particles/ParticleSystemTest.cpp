// Particle systems as a scene sees them: how many particles the rate and the bursts spawn over
// frames, how long they live, how they fall, fade and shrink, where they are in local and world
// space, what play, stop and clear do, and that a seed replays the same particles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using Engine::Color;
using Engine::ParticleBurst;
using Engine::ParticleSettings;
using Engine::ParticleSystem;
using Engine::Vector3;

// 64 frames a second: every frame time and every sum of them is exact in binary floating point,
// so counts at whole and half seconds are not at the mercy of rounding.
constexpr int kFps = 64;

// Builds particle systems in a world with a fixed frame rate, advances it by whole frames and
// compares the particles with values worked out by hand. Make supplies a quiet system, so each
// test turns on only the emission it wants to count. RunSeconds drives systems through the world's
// frames, while tests that switch automatic stepping off call Simulate themselves. The replay test
// builds its own worlds, because it has to seed the random numbers before anything is created.
class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { world.SetTargetFrameRate(kFps); }

  // A system that spawns nothing by itself until a test says so, whose particles outlive the test.
  ParticleSystem& Make(const char* name = "fx") {
    Engine::GameObject& go = world.CreateGameObject(name);
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ParticleSettings& s = ps.settings();
    // With no rate, particles come only from Emit, from bursts or from a rate the test sets. The
    // 1000 s lifetime keeps deaths from disturbing the counts.
    s.rateOverTime = 0.0f;
    s.startLifetime = 1000.0f;
    return ps;
  }
  // The cast drops a part frame, so durations should be multiples of 1/64 s: 0.25 s is 16 frames.
  void RunSeconds(float seconds) { world.RunFrames(static_cast<int>(seconds * kFps)); }

  Engine::World world;
};

TEST_F(ParticleSystemTest, RateAndBurstsSpawnTheirCountsOverFrames) {
  struct Case {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    int maxParticles;
    float seconds;
    int expected;
    bool emittingAfter;
  };
  // The cycle is 1 s long. In 1.75 s the looping bursts fire at 0, 0.5, 1 and 1.5 s, giving 4 + 2
  // + 4 + 2 = 12; without looping only the first two fire, giving 6. A rate of 8 plus one burst of
  // 3 makes 11 in a second.
  const Case cases[] = {
      {"rate alone", 10.0f, {}, true, 1000, 1.0f, 10, true},
      {"rate, half a second", 10.0f, {}, true, 1000, 0.5f, 5, true},
      {"burst at 0 fires on the first frame",
       0.0f,
       {{0.0f, 5, 5}},
       true,
       1000,
       1.0f / kFps,
       5,
       true},
      {"bursts fire once per cycle",
       0.0f,
       {{0.0f, 4, 4}, {0.5f, 2, 2}},
       true,
       1000,
       1.75f,
       12,
       true},
      {"a single cycle ends emission",
       0.0f,
       {{0.0f, 4, 4}, {0.5f, 2, 2}},
       false,
       1000,
       1.75f,
       6,
       false},
      {"rate and burst together", 8.0f, {{0.25f, 3, 3}}, true, 1000, 1.0f, 11, true},
      {"capped by maxParticles", 1000.0f, {{0.0f, 100, 100}}, true, 50, 1.0f, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem& ps = Make();
    ps.settings().duration = 1.0f;
    ps.settings().rateOverTime = c.rate;
    ps.settings().bursts = c.bursts;
    ps.settings().looping = c.looping;
    ps.settings().maxParticles = c.maxParticles;
    RunSeconds(c.seconds);
    EXPECT_EQ(ps.particleCount(), c.expected);
    EXPECT_EQ(ps.isEmitting(), c.emittingAfter);
    EXPECT_TRUE(ps.isPlaying()) << "live particles keep a system playing";
    // Each row gets a new system, and removing the old one keeps it from being stepped through the
    // later rows.
    world.DestroyImmediate(&ps.gameObject());
  }
}

TEST_F(ParticleSystemTest, BurstCountsAreDrawnFromTheirInclusiveRange) {
  ParticleSystem& ps = Make();
  ps.settings().duration = 1.0f / kFps;  // a burst every frame
  ps.settings().bursts = {{0.0f, 2, 4}};
  // Indexed by the number spawned, 0 to 4.
  std::vector<int> seen(5, 0);
  for (int frame = 0; frame < 200; ++frame) {
    const int before = ps.particleCount();
    world.RunFrames(1);
    // Nothing dies within these 200 frames, about 3 s, so the difference is exactly what this
    // frame spawned.
    const int spawned = ps.particleCount() - before;
    ASSERT_GE(spawned, 2);
    // ASSERT rather than EXPECT, because a larger count would index past the end of seen.
    ASSERT_LE(spawned, 4);
    ++seen[spawned];
  }
  // Both ends of the range must turn up, which shows that neither 2 nor 4 is left out of the draw.
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_GT(seen[4], 0);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirDrawnLifetime) {
  ParticleSystem& ps = Make();
  // Looping is off and the cycle is short, so emission ends early and the system can stop once its
  // last particle dies.
  ps.settings().looping = false;
  ps.settings().duration = 0.1f;
  ps.settings().startLifetime = {0.5f, 1.0f};
  ps.Emit(200);
  for (int i = 0; i < ps.particleCount(); ++i) {
    ASSERT_GE(ps.lifetime(i), 0.5f);
    ASSERT_LE(ps.lifetime(i), 1.0f);
  }
  // Each frame, exactly the particles whose age reached their lifetime are gone.
  float elapsed = 0.0f;
  while (ps.particleCount() > 0) {
    world.RunFrames(1);
    elapsed += 1.0f / kFps;
    for (int i = 0; i < ps.particleCount(); ++i) {
      ASSERT_LT(ps.age(i), ps.lifetime(i));
      // All 200 particles were emitted together before the first frame, so they share one age, the
      // time run so far.
      ASSERT_FLOAT_EQ(ps.age(i), elapsed);
    }
    // Also bounds the loop: a particle that never died would otherwise keep it running forever.
    ASSERT_LE(elapsed, 1.0f);
  }
  EXPECT_GT(elapsed, 0.5f);
  EXPECT_TRUE(ps.isStopped()) << "a finished single cycle with no particles left stops";
}

TEST_F(ParticleSystemTest, GravityAcceleratesParticlesInWorldSpace) {
  ParticleSystem& ps = Make();
  // With no start speed and no radius, the particle begins at the object's origin and gravity
  // alone moves it.
  ps.settings().startSpeed = 0.0f;
  ps.settings().gravity = {0.0f, -10.0f, 0.0f};
  ps.settings().radius = 0.0f;
  ps.settings().simulationSpace = Engine::ParticleSimulationSpace::Local;
  // A system turned upside down still lets its particles fall toward the world's down.
  ps.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});
  ps.transform().SetPosition({0.0f, 100.0f, 0.0f});
  ps.Emit(1);
  RunSeconds(1.0f);
  // Half a turn about x maps world down to local +y, so one second at 10 units per second squared
  // gives +10 in local space.
  EXPECT_NEAR(ps.velocity(0).y, 10.0f, 1e-3f) << "in the flipped local space, down is +y";
  const Vector3 at = ps.worldPosition(0);
  // Adding up 64 steps gives a fall of about 5.08 or 4.92, depending on whether velocity or
  // position is updated first. Both lie within the 0.1 allowed around the exact 5.
  EXPECT_NEAR(at.y, 100.0f - 5.0f, 0.1f);  // half g t squared, within the step's error
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem& ps = Make();
  ParticleSettings& s = ps.settings();
  // A lifetime of one second makes the age in seconds equal to the position along the curves.
  s.startLifetime = 1.0f;
  s.startSize = 2.0f;
  s.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
  // Keys out of order: the curve sorts them.
  s.colorOverLifetime.SetKeys({{1.0f, Color(1.0f, 0.0f, 0.0f, 0.0f)}, {0.0f, Color::white()}});
  // The curve scales the start size: at 0.5, halfway between the keys, it gives 0.5, and 0.5 times
  // 2 is the expected 1.
  s.sizeOverLifetime.SetKeys({{0.25f, 1.0f}, {0.75f, 0.0f}});
  ps.Emit(1);
  EXPECT_FLOAT_EQ(ps.size(0), 2.0f);
  EXPECT_TRUE(Color::ApproxEqual(ps.color(0), {1.0f, 1.0f, 1.0f, 0.8f}));
  struct Step {
    float seconds;  // total age after the step
    float size;
    Color color;
  };
  // The start colour is multiplied by the curve, alpha included: at 0.125 the curve's alpha is
  // 0.875, and 0.875 times 0.8 gives 0.7.
  const Step steps[] = {
      {0.125f, 2.0f, {1.0f, 0.875f, 0.875f, 0.7f}},  // before the first size key: its value
      {0.5f, 1.0f, {1.0f, 0.5f, 0.5f, 0.4f}},
      {0.875f, 0.0f, {1.0f, 0.125f, 0.125f, 0.1f}},  // after the last size key: its value
  };
  float age = 0.0f;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.seconds);
    // Only the time since the previous row is run, 8, 24 and 24 frames, because the same particle
    // is followed throughout.
    RunSeconds(step.seconds - age);
    age = step.seconds;
    // Guards the reads of particle 0 below, which need a live particle.
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.size(0), step.size, 1e-5f);
    EXPECT_TRUE(Color::ApproxEqual(ps.color(0), step.color, 1e-5f));
  }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectWhileWorldOnesStayBehind) {
  ParticleSystem& local = Make("local");
  ParticleSystem& inWorld = Make("world");
  inWorld.settings().simulationSpace = Engine::ParticleSimulationSpace::World;
  for (ParticleSystem* ps : {&local, &inWorld}) {
    ps->settings().startSpeed = 1.0f;
    ps->settings().shape = Engine::ParticleShape::Direction;
    // No spread, so the particle goes straight up at one unit per second and its place after a
    // second is known.
    ps->settings().angle = 0.0f;
    ps->settings().direction = Vector3::up();
    ps->transform().SetPosition({2.0f, 0.0f, 0.0f});
    ps->Emit(1);
  }
  EXPECT_TRUE(Vector3::ApproxEqual(local.worldPosition(0), {2.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Vector3::ApproxEqual(inWorld.worldPosition(0), {2.0f, 0.0f, 0.0f}));
  // Both objects move 10 along x after their particles have spawned. The local particle is carried
  // along to x = 12, the world one stays at x = 2, and each has risen by 1.
  for (ParticleSystem* ps : {&local, &inWorld}) ps->transform().SetPosition({12.0f, 0.0f, 0.0f});
  RunSeconds(1.0f);
  EXPECT_TRUE(Vector3::ApproxEqual(local.worldPosition(0), {12.0f, 1.0f, 0.0f}, 1e-4f));
  EXPECT_TRUE(Vector3::ApproxEqual(inWorld.worldPosition(0), {2.0f, 1.0f, 0.0f}, 1e-4f));
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimWhatTheySpawn) {
  struct Case {
    Engine::ParticleShape shape;
    float angle;
    float radius;
  };
  for (const Case& c : {Case{Engine::ParticleShape::Cone, 30.0f, 0.5f},
                        Case{Engine::ParticleShape::Sphere, 0.0f, 2.0f},
                        Case{Engine::ParticleShape::Direction, 10.0f, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    ParticleSystem& ps = Make();
    ps.settings().shape = c.shape;
    ps.settings().angle = c.angle;
    ps.settings().radius = c.radius;
    // Set for all three shapes, yet the cone is checked against forward, local +z, so this must
    // not turn it.
    ps.settings().direction = {1.0f, 0.0f, 0.0f};
    ps.settings().startSpeed = 3.0f;
    // The particles are read before a frame runs, so the positions are those at spawn.
    ps.Emit(300);
    float smallestZ = 1.0f;
    for (int i = 0; i < ps.particleCount(); ++i) {
      const Vector3 p = ps.position(i);
      const Vector3 v = ps.velocity(i);
      ASSERT_NEAR(v.magnitude(), 3.0f, 1e-4f);
      switch (c.shape) {
        case Engine::ParticleShape::Cone:
          // A cone spawns on a flat disc of the given radius in the xy plane, and the angle is the
          // largest tilt away from its axis.
          ASSERT_LE(std::hypot(p.x, p.y), 0.5f + 1e-5f);
          ASSERT_NEAR(p.z, 0.0f, 1e-6f);
          ASSERT_LE(Vector3::Angle(Vector3::forward(), v), 30.0f + 0.01f);
          break;
        case Engine::ParticleShape::Sphere:
          ASSERT_LE(p.magnitude(), 2.0f + 1e-5f);
          // Dividing by the speed of 3 leaves the z part of the direction.
          smallestZ = std::min(smallestZ, v.z / 3.0f);
          break;
        case Engine::ParticleShape::Direction:
          // Exact equality holds because a zero radius leaves no offset at all.
          ASSERT_EQ(p, Vector3::zero());
          ASSERT_LE(Vector3::Angle({1.0f, 0.0f, 0.0f}, v), 10.0f + 0.01f);
          break;
      }
    }
    if (c.shape == Engine::ParticleShape::Sphere) {
      // Directions with z below -0.9 cover a twentieth of a sphere, so among 300 evenly spread
      // ones a miss is very unlikely.
      EXPECT_LT(smallestZ, -0.9f) << "directions all around";
    }
    world.DestroyImmediate(&ps.gameObject());
  }
}

TEST_F(ParticleSystemTest, StopClearAndPlayAgain) {
  ParticleSystem& ps = Make();
  ps.settings().duration = 1.0f;
  ps.settings().rateOverTime = 10.0f;
  ps.settings().bursts = {{0.0f, 5, 5}};
  RunSeconds(0.5f);
  // The burst gives 5 and half a second at rate 10 gives 5 more.
  EXPECT_EQ(ps.particleCount(), 10);

  ps.Stop();
  RunSeconds(0.5f);
  EXPECT_EQ(ps.particleCount(), 10) << "stopping keeps the live particles, spawns no more";
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());

  // Playing a system that still plays goes on from where it was: no burst at time 0 again.
  ps.Play();
  RunSeconds(0.25f);
  EXPECT_NEAR(ps.time(), 0.75f, 1e-6f) << "the stopped stretch did not advance the cycle";
  // At 0.75 s the rate has earned 7.5 particles, of which 7 have spawned; with the first burst
  // that makes 12.
  EXPECT_EQ(ps.particleCount(), 12);

  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isEmitting()) << "clearing does not stop emission";
  RunSeconds(0.25f);
  // By 1 s the rate has earned 10, and 7 had spawned before the clear, so 3 follow. The half
  // particle owed was therefore kept through Clear.
  EXPECT_EQ(ps.particleCount(), 3);

  ps.Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
  RunSeconds(0.5f);
  EXPECT_EQ(ps.particleCount(), 0);

  // A stopped system plays a new cycle from time 0: its burst fires again.
  ps.Play();
  world.RunFrames(1);
  // One frame earns only 10/64 of a particle from the rate, so all five come from the burst.
  EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, WhatStepsASystem) {
  ParticleSystem& scaled = Make("scaled");
  ParticleSystem& unscaled = Make("unscaled");
  ParticleSystem& manual = Make("manual");
  ParticleSystem& disabled = Make("disabled");
  unscaled.settings().useUnscaledTime = true;
  // Steps only when Simulate is called, whatever frames the world runs.
  manual.SetAutoStep(false);
  disabled.SetEnabled(false);
  for (ParticleSystem* ps : {&scaled, &unscaled, &manual, &disabled}) {
    ps->settings().rateOverTime = 10.0f;
  }
  Engine::Time::SetTimeScale(0.0f);
  RunSeconds(1.0f);
  EXPECT_EQ(scaled.particleCount(), 0) << "scaled time stands still";
  EXPECT_EQ(unscaled.particleCount(), 10);
  EXPECT_EQ(manual.particleCount(), 0);
  EXPECT_EQ(disabled.particleCount(), 0);

  Engine::Time::SetTimeScale(2.0f);
  RunSeconds(0.5f);
  // Half a second at double speed is one scaled second, enough for 10 particles.
  EXPECT_EQ(scaled.particleCount(), 10);
  EXPECT_EQ(manual.particleCount(), 0);

  // By hand: a restart clears and begins at time 0; each call advances by its seconds.
  manual.Emit(3);
  manual.Simulate(0.25f, true);
  // The three emitted by hand are gone after the restart, and 0.25 s at rate 10 earns 2.5, so two
  // exist.
  EXPECT_EQ(manual.particleCount(), 2);
  manual.Simulate(0.25f);
  // The half left over from the first call carries on: 0.5 s in all has earned 5.
  EXPECT_EQ(manual.particleCount(), 5);
  EXPECT_FLOAT_EQ(manual.time(), 0.5f);
}

TEST_F(ParticleSystemTest, AHugeStepFillsThePoolWithoutHangingOrOverflowing) {
  ParticleSystem& ps = Make();
  ps.SetAutoStep(false);
  ps.settings().duration = 0.001f;
  ps.settings().rateOverTime = 1.0e7f;
  ps.settings().bursts = {{0.0f, 1, 1}};
  ps.settings().maxParticles = 500;
  // This one call spans a billion cycles, each with a burst, and the rate alone asks for 1e13
  // particles, more than a 32-bit count holds. Going through it cycle by cycle or particle by
  // particle would not finish in reasonable time.
  ps.Simulate(1.0e6f);
  EXPECT_EQ(ps.particleCount(), 500);
  EXPECT_GE(ps.time(), 0.0f);
  // After any number of cycles, the time must lie within the current one, from 0 up to but not
  // including the duration.
  EXPECT_LT(ps.time(), 0.001f);
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles) {
  // The particles of a busy effect after two seconds, drawn from the given seed.
  auto run = [](uint64_t seed) {
    // Time is shared by all worlds, so it is reset to start every run from the same clock.
    Engine::Time::ResetForTests();
    // Seeding comes before the world and the system are made, so that whatever they draw already
    // follows the seed.
    Engine::Random::InitState(seed);
    Engine::World w;
    w.SetTargetFrameRate(kFps);
    ParticleSystem& ps = w.CreateGameObject("fx").AddComponent<ParticleSystem>();
    ParticleSettings& s = ps.settings();
    s.rateOverTime = 40.0f;
    s.bursts = {{0.5f, 3, 9}};
    s.duration = 1.0f;
    // These lifetimes let some particles die within the two seconds, so the replay covers removal
    // as well as spawning.
    s.startLifetime = {0.3f, 1.5f};
    s.startSpeed = {1.0f, 4.0f};
    s.startSize = {0.1f, 0.4f};
    s.shape = Engine::ParticleShape::Sphere;
    s.gravity = {0.0f, -9.81f, 0.0f};
    w.RunFrames(2 * kFps);
    std::vector<float> state;
    for (int i = 0; i < ps.particleCount(); ++i) {
      const Vector3 p = ps.position(i);
      // The values are compared exactly and in index order, so a replay must also keep the
      // particles in the same order.
      state.insert(state.end(), {p.x, p.y, p.z, ps.size(i), ps.lifetime(i)});
    }
    return state;
  };
  const std::vector<float> first = run(7);
  // Two empty results would be equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
}

}  // namespace
