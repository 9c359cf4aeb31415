// The window's vibration: where SDL finds a haptic device or a game controller that rumbles, the
// game's vibration requests are felt there; elsewhere they stay lines of the log.
#pragma once

#include <string>

struct _SDL_Haptic;
struct _SDL_GameController;

namespace Frontend {

class Haptics final {
 public:
  Haptics() = default;
  ~Haptics() { Close(); }
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // False when nothing here can vibrate (not an error).
  bool Open();
  void Close();
  const std::string& description() const { return m_Description; }

 private:
  _SDL_Haptic* m_Haptic = nullptr;
  _SDL_GameController* m_Controller = nullptr;
  bool m_Initialised = false;
  std::string m_Description = "no vibration device";
};

}  // namespace Frontend
