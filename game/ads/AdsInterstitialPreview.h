// The countdown in front of an interstitial: "3", "2", "1" for half a second each (unscaled
// time, so it runs while the game is paused), then the ad is requested, "0" stands for one more
// step and the overlay closes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace ZandrelSDKSlim {

class AdsInterstitialPreview final : public Engine::Component {
 public:
  int StepCount = 3;
  float DelayPerStep = 0.5f;
  Engine::Ref<Engine::GameObject> Root;
  Engine::Ref<Engine::Text> CountText;

  // Starts the countdown; a countdown already running is dropped with its callbacks unrun.
  void Show(std::function<void()> i_ShowAdCallback, std::function<void()> i_CloseCallback);
  void Show() { Show({}, {}); }
  // Runs and forgets the close callback, hides Root, stops the countdown.
  void Close();
  // Finds Root (the child "Root") and CountText (the deep child "Count").
  void SetRefs();

  bool IsCounting() const { return !m_Routine.IsNull(); }

 protected:
  void Awake() override { SetRefs(); }

 private:
  Engine::Routine countdown();
  void setCount(int i_Step);

  std::function<void()> m_ShowAdCallback;
  std::function<void()> m_CloseCallback;
  float m_DelayNow = 0.0f;
  Engine::RoutineHandle m_Routine;
};

}  // namespace ZandrelSDKSlim
