// Rumble through SDL for the game's vibration requests.
#include "frontend/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Vibration.h"

namespace Frontend {

// Sends the engine's vibration requests to one SDL device: the first haptic device if it can
// rumble, otherwise the first game controller that opens. Open picks the device and installs a
// callback holding its raw pointer, so Close clears that callback before it closes the handle.
// Open begins with Close, so calling it again starts from nothing held.
bool Haptics::Open() {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) return false;
  m_Initialised = true;
  if (SDL_NumHaptics() > 0) {
    m_Haptic = SDL_HapticOpen(0);
    if (m_Haptic != nullptr && SDL_HapticRumbleInit(m_Haptic) != 0) {
      SDL_HapticClose(m_Haptic);
      m_Haptic = nullptr;
    }
  }
  for (int i = 0; m_Haptic == nullptr && m_Controller == nullptr && i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) m_Controller = SDL_GameControllerOpen(i);
  }
  if (m_Haptic == nullptr && m_Controller == nullptr) {
    Close();
    return false;
  }
  SDL_Haptic* haptic = m_Haptic;
  SDL_GameController* controller = m_Controller;
  m_Description = haptic ? std::string("rumble: ") + (SDL_HapticName(0) ? SDL_HapticName(0) : "?")
                         : std::string("rumble: ") + SDL_GameControllerName(controller);
  Engine::Vibration::SetPlayer([haptic, controller](const Engine::VibrationRequest& i_Request) {
    const float strength = std::clamp(i_Request.Strength, 0.0f, 1.0f);
    // A zero or negative duration still becomes 1 ms; 0.25 s becomes 250 ms. For a controller,
    // strength 0.5 gives level 32767 on both motors.
    const auto ms = static_cast<Uint32>(std::max(1.0f, i_Request.Seconds * 1000.0f));
    if (haptic != nullptr) {
      SDL_HapticRumblePlay(haptic, strength, ms);
    } else {
      const auto level = static_cast<Uint16>(strength * 65535.0f);
      SDL_GameControllerRumble(controller, level, level, ms);
    }
  });
  return true;
}

void Haptics::Close() {
  if (m_Haptic != nullptr || m_Controller != nullptr) Engine::Vibration::SetPlayer({});
  if (m_Haptic != nullptr) SDL_HapticClose(m_Haptic);
  if (m_Controller != nullptr) SDL_GameControllerClose(m_Controller);
  m_Haptic = nullptr;
  m_Controller = nullptr;
  // SDL counts subsystem starts, so this quits only what a successful start in Open acquired.
  if (m_Initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
  m_Initialised = false;
  m_Description = "no vibration device";
}

}  // namespace Frontend
