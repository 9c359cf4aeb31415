// Drives a world in real time for the windowed front end: one Step per frame with the measured
// frame time, then waits out the rest of the frame budget of the target frame rate. The clock and
// the wait are injectable so tests check the pacing without sleeping.
#pragma once

#include <functional>

namespace Engine {

class World;

class RealTimeLoop {
 public:
  using Clock = std::function<double()>;     // seconds, monotonic
  using Wait = std::function<void(double)>;  // wait this many seconds

  explicit RealTimeLoop(World& world, Clock clock = {}, Wait wait = {});

  // Runs frames until keepRunning() is false (checked before every frame).
  void Run(const std::function<bool()>& keepRunning);
  // One paced frame: steps the world with the time since the previous frame, then waits.
  void Frame();

 private:
  World& m_World;
  Clock m_Clock;
  Wait m_Wait;
  double m_LastFrameStart = -1.0;
};

}  // namespace Engine
