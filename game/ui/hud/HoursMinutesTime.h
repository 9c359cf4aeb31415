// A duration in a caption at the coarsest useful precision: hours and minutes ("01h:02m"), whole
// minutes above ten ("12m"), minutes and seconds ("10m:00s"), or seconds ("45s"); without unit
// letters the same numbers read "01:02", "12", "10:00", "45". A day or more shows only its hour
// of the day, as a clock would. A negative duration (a countdown run past its end) shows as 0
// seconds instead of a negative count. The text is taken from the same object when none is set.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class HoursMinutesTime final : public Engine::Component {
 public:
  // Editor-set.
  Engine::Ref<Engine::Text> m_Text;
  bool m_UseText = true;

  void SetSeconds(int i_Seconds);
  void SetText(const std::string& i_Text);

  static std::string Format(int i_Seconds, bool i_UseText);
};

}  // namespace ZR::Game::UI
