// Real-time pacing with the steady clock and a sleeping wait by default.
#include "engine/core/RealTimeLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/World.h"

namespace Engine {

RealTimeLoop::RealTimeLoop(World& world, Clock clock, Wait wait)
    : m_World(world), m_Clock(std::move(clock)), m_Wait(std::move(wait)) {
  if (!m_Clock) {
    m_Clock = [] {
      using namespace std::chrono;
      return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
  }
  if (!m_Wait) {
    m_Wait = [](double seconds) {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
  }
}

void RealTimeLoop::Frame() {
  const double start = m_Clock();
  const double budget = 1.0 / m_World.targetFrameRate();
  // A negative start marks the first frame, which has nothing to measure from and steps by one
  // budget. Later deltas run from start to start, so they include the wait.
  const double delta = m_LastFrameStart < 0.0 ? budget : start - m_LastFrameStart;
  m_LastFrameStart = start;
  m_World.Step(static_cast<float>(delta));
  const double spent = m_Clock() - start;
  // With a 20 ms budget, a 5 ms step waits 15 ms; a 30 ms step skips the wait and the overrun
  // shows up in the next delta.
  if (spent < budget) m_Wait(budget - spent);
}

void RealTimeLoop::Run(const std::function<bool()>& keepRunning) {
  while (keepRunning()) Frame();
}

}  // namespace Engine
