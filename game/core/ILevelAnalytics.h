// What the session manager tells analytics about a level's life. The analytics manager
// implements it; the session manager finds it in the scene when it has something to report and
// skips the report when there is none.
#pragma once

namespace ZandrelSDKSlim {

class ILevelAnalytics {
 public:
  virtual ~ILevelAnalytics() { --s_Live; }
  // How many implementers exist (in any world, active or not). While there is none, a report
  // needs no look through the scene, which would visit every object to find nothing.
  static int LiveCount() { return s_Live; }
  virtual void LevelLoaded() = 0;
  virtual void LevelStarted() = 0;
  virtual void LevelCompleted() = 0;
  virtual void LevelContinued() = 0;
  virtual void LevelFailed() = 0;

 protected:
  ILevelAnalytics() { ++s_Live; }
  ILevelAnalytics(const ILevelAnalytics&) { ++s_Live; }
  ILevelAnalytics& operator=(const ILevelAnalytics&) = default;

 private:
  static inline int s_Live = 0;  // main thread only, like the scene objects that implement it
};

}  // namespace ZandrelSDKSlim
