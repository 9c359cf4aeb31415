// Scales its node to FinalScale and back in a loop; with SetInitialScaleStart each start first
// sets the scale to InitialScale (a pop that always grows from the same size).
#pragma once

#include "engine/math/Vector3.h"
#include "game/utilities/AnimatorBase.h"

namespace ZandrelSDKSlim {

class Scaler final : public AnimatorBase {
 public:
  Engine::Vector3 FinalScale = Engine::Vector3::one();
  bool SetInitialScaleStart = false;
  Engine::Vector3 InitialScale = Engine::Vector3::one();

  Engine::Vector3 RecordedScale() const { return m_InitialScale; }

 protected:
  void RecordInitialValue() override;
  void RestoreInitialValue() override;
  Engine::Tweening::Tween CreateTween() override;

 private:
  Engine::Vector3 m_InitialScale = Engine::Vector3::one();
};

}  // namespace ZandrelSDKSlim
