// The framework's haptics manager (reached as Managers::Instance().HapticManager): plays a
// vibration type on the device when the managers' root exists, haptics are allowed there and the
// player's stored "IsVibrationOn" is on. The device side is Engine::Vibration: a rumble where the
// front end found one, a log line elsewhere.
#pragma once

#include <cstdint>

#include "engine/audio/Vibration.h"
#include "engine/core/Component.h"
#include "game/core/HapticSpawnData.h"

namespace ZandrelSDKSlim {

class HapticManager final : public Engine::Component {
 public:
  using eHapticTypes = ZR::Game::Data::eHapticTypes;
  // The second family of vibration types that callers may use; it maps onto the first.
  enum class eHapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
  };

  // The flags are those of the vibration library's call; they change nothing here.
  void Haptic(eHapticTypes i_Type, bool i_DefaultToRegularVibrate,
              bool i_AllowVibrationOnLegacyDevices);
  void Haptic(eHapticType i_Type);

  // What the device is asked for each type.
  static Engine::VibrationRequest RequestOf(eHapticTypes i_Type);
  static eHapticTypes Map(eHapticType i_Type);
};

}  // namespace ZandrelSDKSlim
