// The tutorial's step delays.
#include "game/tutorial/TutorialDelay.h"

namespace ZR::Game::Objects {

// Chooses one of two delay sets by level, then answers from the step index alone, with no state
// kept between calls.
float GetTutorialDelay(const Data::TutorialData& i_Data, int i_Step, int i_CurrentLevel) {
  const bool isLevel1 = i_CurrentLevel == 1;
  const float first = isLevel1 ? i_Data.Level1DelayFirst : i_Data.LevelOtherDelayFirst;
  const float other = isLevel1 ? i_Data.Level1DelayOther : i_Data.LevelOtherDelayOther;
  const int count = isLevel1 ? i_Data.Level1StepCount : i_Data.LevelOtherStepCount;
  if (i_Step == 0) return first;
  // With a count of 3, steps 1 and 2 get this delay, while step 3 and negative steps fall through
  // to -1.
  if (i_Step > 0 && i_Step < count) return other;
  return -1.0f;
}

}  // namespace ZR::Game::Objects
