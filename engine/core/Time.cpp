// Resetting frame time between tests and worlds.
#include "engine/core/Time.h"

namespace Engine {

void Time::ResetForTests() {
  s_DeltaTime = 0.0f;
  s_UnscaledDeltaTime = 0.0f;
  s_TimeScale = 1.0f;
  s_Time = 0.0;
  s_UnscaledTime = 0.0;
  s_Realtime = 0.0;
  s_FixedDeltaTime = 0.02f;
  s_MaximumDeltaTime = 1.0f / 3.0f;
  s_FrameCount = 0;
  s_InFixedStep = false;
}

}  // namespace Engine
