// The haptics manager's gate and the device request of each vibration type.
#include "game/core/HapticManager.h"

#include "game/core/Managers.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {

// Turns a vibration type into a device request and plays it if the gates allow. Callers may use
// either of two type families; the second is mapped onto the first, so both pass the same checks
// and share one table of requests. Among impacts both numbers grow with weight, from 0.30 and
// 0.020 for light to 0.85 and 0.050 for heavy. A value outside the enum gets the same request as
// Success.
Engine::VibrationRequest HapticManager::RequestOf(eHapticTypes i_Type) {
  // Short ticks for selections and impacts by weight; longer buzzes for outcomes.
  switch (i_Type) {
    case eHapticTypes::Selection:
      return {"Selection", 0.15f, 0.010f};
    case eHapticTypes::Success:
      return {"Success", 0.55f, 0.080f};
    case eHapticTypes::Warning:
      return {"Warning", 0.65f, 0.100f};
    case eHapticTypes::Failure:
      return {"Failure", 0.90f, 0.160f};
    case eHapticTypes::LightImpact:
      return {"LightImpact", 0.30f, 0.020f};
    case eHapticTypes::MediumImpact:
      return {"MediumImpact", 0.55f, 0.035f};
    case eHapticTypes::HeavyImpact:
      return {"HeavyImpact", 0.85f, 0.050f};
  }
  return {"Success", 0.55f, 0.080f};
}

// Maps by name rather than by casting the number, so the two enums need not keep equal values.
HapticManager::eHapticTypes HapticManager::Map(eHapticType i_Type) {
  switch (i_Type) {
    case eHapticType::Selection:
      return eHapticTypes::Selection;
    case eHapticType::Warning:
      return eHapticTypes::Warning;
    case eHapticType::Failure:
      return eHapticTypes::Failure;
    case eHapticType::LightImpact:
      return eHapticTypes::LightImpact;
    case eHapticType::MediumImpact:
      return eHapticTypes::MediumImpact;
    case eHapticType::HeavyImpact:
      return eHapticTypes::HeavyImpact;
    // Success has no case of its own and arrives here together with any unknown value.
    default:
      return eHapticTypes::Success;
  }
}

void HapticManager::Haptic(eHapticTypes i_Type, bool i_DefaultToRegularVibrate,
                           bool i_AllowVibrationOnLegacyDevices) {
  (void)i_DefaultToRegularVibrate;
  (void)i_AllowVibrationOnLegacyDevices;
  // The null test must come first, since the switch is read through the instance.
  if (Managers::IsInstanceNull() || !Managers::Instance().IsHapticEnabled) return;
  if (!ZR::Game::Managers::StorageManager::Instance().IsVibrationOn()) return;
  Engine::Vibration::Play(RequestOf(i_Type));
}

void HapticManager::Haptic(eHapticType i_Type) { Haptic(Map(i_Type), false, true); }

}  // namespace ZandrelSDKSlim
