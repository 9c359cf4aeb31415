// The switch the ad adapters use to silence the game while a full-screen ad plays and give the
// sound back after it; the sound layer listens.
#pragma once

#include "engine/core/Event.h"

namespace ZandrelSDKSlim {

struct AdAudio {
  // true: mute every audio source; false: unmute them.
  static inline Engine::Event<bool> MuteAllListeners;
};

}  // namespace ZandrelSDKSlim
