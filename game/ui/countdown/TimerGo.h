// The start countdown on the timer screen: whenever it is enabled (the timer screen opens) it
// shows the "FINAL ROUND" banner before a final, then pops in each configured step; at the end it
// closes the timer screen, starts the level and announces that the round's actors may begin.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/core/TimerGoData.h"

namespace Engine {
class Text;
}

namespace ZR::Game::UI {

class ScreenTimer;

class TimerGo final : public Engine::Component {
 public:
  using StepData = Data::TimerGoData::StepData;

  static constexpr const char* k_FinalRoundText = "FINAL\nROUND";

  // A countdown begins.
  static inline Engine::Event<> StartedListeners;
  // A step comes up: (its index, the number of steps, the step).
  static inline Engine::Event<int, int, StepData> StepListeners;
  // The countdown ended, after the level was started.
  static inline Engine::Event<> FinishedListeners;

  // Editor-set.
  Engine::Ref<Engine::Text> m_Text;
  Engine::Ref<ZR::Game::UI::ScreenTimer> m_ScreenTimer;

  bool IsRunning() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void startCountdown();
  void finish();
  // A scale tween of the caption, or the same pause without a caption.
  void appendScale(float i_EndScale, float i_Time, Engine::Tweening::Ease i_Ease);
  void setCaption(const std::string& i_Text, Engine::Color i_Color, float i_Scale);

  Engine::Tweening::Sequence m_Sequence;
};

}  // namespace ZR::Game::UI
