// Moves its node to FinalPosition and back in a loop (world position, or local when IsLocal).
#pragma once

#include "engine/math/Vector3.h"
#include "game/utilities/AnimatorBase.h"

namespace ZandrelSDKSlim {

class Mover final : public AnimatorBase {
 public:
  bool IsLocal = false;
  Engine::Vector3 FinalPosition{};

  Engine::Vector3 InitialPosition() const { return m_InitialPosition; }

 protected:
  void RecordInitialValue() override;
  void RestoreInitialValue() override;
  Engine::Tweening::Tween CreateTween() override;

 private:
  Engine::Vector3 m_InitialPosition{};
};

}  // namespace ZandrelSDKSlim
