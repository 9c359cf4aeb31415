// What the session manager tells analytics about a level's life. The analytics manager
// implements it; the session manager finds it in the scene when it has something to report and
// skips the report when there is none.
#pragma once

#include "engine/core/InstanceCount.h"

namespace ZandrelSDKSlim {

// LiveCount(): while no implementer exists, a report needs no look through the scene, which
// would visit every object to find nothing.
class ILevelAnalytics : public Engine::InstanceCount<ILevelAnalytics> {
 public:
  virtual ~ILevelAnalytics() = default;
  virtual void LevelLoaded() = 0;
  virtual void LevelStarted() = 0;
  virtual void LevelCompleted() = 0;
  virtual void LevelContinued() = 0;
  virtual void LevelFailed() = 0;
};

}  // namespace ZandrelSDKSlim
