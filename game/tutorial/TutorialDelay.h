// How long a tutorial step waits before it shows: on level 1 the first step waits
// Level1DelayFirst and each further step below Level1StepCount waits Level1DelayOther; on any
// other level the same with the LevelOther values. The first step always gets its delay, whatever
// the step count; a step beyond the count gets -1 (no tutorial), as does any delay of 0 or less
// in the caller's eyes (a step is only shown after a positive wait).
#pragma once

#include "game/core/TutorialData.h"

namespace ZR::Game::Objects {

float GetTutorialDelay(const Data::TutorialData& i_Data, int i_Step, int i_CurrentLevel);

}  // namespace ZR::Game::Objects
