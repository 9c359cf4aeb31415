// Frame time as the game reads it. Scaled time stops at time scale 0; unscaled and real time go on.
// The world's frame loop is the only writer.
#pragma once

#include <cstdint>

namespace Engine {

// Keeps one set of static clocks that World::Step advances before any hook of the frame runs.
// During fixed steps deltaTime() reads as the fixed step, and Step restores the frame's value
// afterwards. Constructing a World resets everything here, settings included.
class Time {
 public:
  static float deltaTime() { return s_DeltaTime; }
  static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
  static float timeScale() { return s_TimeScale; }
  // Step applies the scale once, at the frame's start, so a change made mid-frame shows from the
  // next frame.
  static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
  static float time() { return static_cast<float>(s_Time); }
  static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
  static float realtimeSinceStartup() { return static_cast<float>(s_Realtime); }
  static double timeAsDouble() { return s_Time; }
  static double unscaledTimeAsDouble() { return s_UnscaledTime; }
  static double realtimeAsDouble() { return s_Realtime; }
  static float fixedDeltaTime() { return s_FixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds) {
    // Zero, negative or NaN input keeps the present step.
    s_FixedDeltaTime = seconds > 0.0f ? seconds : s_FixedDeltaTime;
  }
  static float maximumDeltaTime() { return s_MaximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) { s_MaximumDeltaTime = seconds; }
  static uint64_t frameCount() { return s_FrameCount; }
  static bool inFixedTimeStep() { return s_InFixedStep; }

  static void ResetForTests();

 private:
  friend class World;
  static inline float s_DeltaTime = 0.0f;
  static inline float s_UnscaledDeltaTime = 0.0f;
  static inline float s_TimeScale = 1.0f;
  static inline double s_Time = 0.0;
  static inline double s_UnscaledTime = 0.0;
  static inline double s_Realtime = 0.0;
  static inline float s_FixedDeltaTime = 0.02f;
  // Caps the frame's delta but not real time: a 0.5 s frame adds about 0.333 to s_UnscaledTime and
  // 0.5 to s_Realtime.
  static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
  static inline uint64_t s_FrameCount = 0;
  static inline bool s_InFixedStep = false;
};

}  // namespace Engine
