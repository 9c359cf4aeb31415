// The vibration player in use.
#include "engine/audio/Vibration.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Holds the one process-wide player, created empty on first use. Play sends a request to it, or to
// the log while it is empty, and then tells the listeners.
Vibration::Player& Installed() {
  static Vibration::Player player;
  return player;
}

}  // namespace

void Vibration::Play(const VibrationRequest& i_Request) {
  if (const Player& player = Installed()) {
    player(i_Request);
  } else {
    char line[128];
    // A long name is cut to fit the buffer; snprintf still ends the line with a null.
    std::snprintf(line, sizeof line, "vibration: %s (%.2f for %.0f ms)", i_Request.Name.c_str(),
                  static_cast<double>(i_Request.Strength),
                  static_cast<double>(i_Request.Seconds) * 1000.0);
    Log::Info(line);
  }
  PlayedListeners.Raise(i_Request);
}

void Vibration::SetPlayer(Player i_Player) { Installed() = std::move(i_Player); }

bool Vibration::HasPlayer() { return static_cast<bool>(Installed()); }

}  // namespace Engine
