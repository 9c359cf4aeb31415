// The device's vibration, the game's other feedback beside sound. The game asks for a named
// pattern at a strength for a time; a front end with a rumble device installs the player that
// makes it felt, and everywhere else the request is a line of the log, so the rules that choose
// vibrations can be watched and tested without a phone.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

struct VibrationRequest {
  std::string Name;       // the pattern, e.g. "LightImpact"
  float Strength = 0.5f;  // 0 to 1
  float Seconds = 0.05f;
};

class Vibration {
 public:
  using Player = std::function<void(const VibrationRequest&)>;

  // Plays the request through the installed player, or logs it.
  static void Play(const VibrationRequest& i_Request);
  // An empty player brings back the log line.
  static void SetPlayer(Player i_Player);
  static bool HasPlayer();

  // Every request, whoever plays it (a commentary tells of them).
  static inline Event<const VibrationRequest&> PlayedListeners;
};

}  // namespace Engine
