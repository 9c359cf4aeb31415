// The JSON fields of the records in TutorialData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/TutorialData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TutorialData>& r) {
  r.Field("Level1DelayFirst", &TutorialData::Level1DelayFirst);
  r.Field("Level1DelayOther", &TutorialData::Level1DelayOther);
  r.Field("Level1StepCount", &TutorialData::Level1StepCount);
  r.Field("LevelOtherDelayFirst", &TutorialData::LevelOtherDelayFirst);
  r.Field("LevelOtherDelayOther", &TutorialData::LevelOtherDelayOther);
  r.Field("LevelOtherStepCount", &TutorialData::LevelOtherStepCount);
}

}  // namespace ZR::Game::Data
