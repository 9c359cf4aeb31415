// The duration caption.
#include "game/ui/hud/HoursMinutesTime.h"

#include <algorithm>

#include "engine/ui/TextFormat.h"

namespace ZR::Game::UI {

// Turns seconds into a caption by picking the two largest useful units, and writes it to a text
// found on first use. SetSeconds goes through Format and SetText; SetText alone shows any string
// as it is.
std::string HoursMinutesTime::Format(int i_Seconds, bool i_UseText) {
  const int total = std::max(0, i_Seconds);
  // The hour wraps at 24, so 90000 seconds (25 hours) read "01h:00m", and 86700 (24 hours and 5
  // minutes) fall through to "05m:00s".
  const int hours = total / 3600 % 24;
  const int minutes = total / 60 % 60;
  const int seconds = total % 60;
  using Engine::TextFormat;
  if (hours > 0) {
    return TextFormat::Format(i_UseText ? "{0:D2}h:{1:D2}m" : "{0:D2}:{1:D2}", hours, minutes);
  }
  // 659 seconds still read "10m:59s"; from 660 on it is "11m".
  if (minutes > 10) return TextFormat::Format(i_UseText ? "{0:D2}m" : "{0:D2}", minutes);
  if (minutes > 0) {
    return TextFormat::Format(i_UseText ? "{0:D2}m:{1:D2}s" : "{0:D2}:{1:D2}", minutes, seconds);
  }
  return TextFormat::Format(i_UseText ? "{0}s" : "{0}", seconds);
}

void HoursMinutesTime::SetSeconds(int i_Seconds) { SetText(Format(i_Seconds, m_UseText)); }

void HoursMinutesTime::SetText(const std::string& i_Text) {
  if (!m_Text) m_Text = GetComponent<Engine::Text>();
  if (Engine::Text* text = m_Text.Get()) text->SetText(i_Text);
}

}  // namespace ZR::Game::UI
