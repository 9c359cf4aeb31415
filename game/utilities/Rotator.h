// Turns its node to FinalLocalRotation (Euler angles) and back in a loop (world rotation, or local
// when IsLocal).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/utilities/AnimatorBase.h"

namespace ZandrelSDKSlim {

class Rotator final : public AnimatorBase {
 public:
  bool IsLocal = false;
  Engine::Vector3 FinalLocalRotation{};

  Engine::Quaternion InitialRotation() const { return m_InitialRotation; }

 protected:
  void RecordInitialValue() override;
  void RestoreInitialValue() override;
  Engine::Tweening::Tween CreateTween() override;

 private:
  Engine::Quaternion m_InitialRotation = Engine::Quaternion::identity();
};

}  // namespace ZandrelSDKSlim
