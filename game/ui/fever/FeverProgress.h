// The fever bar of the HUD: its fill follows the fever's progress, its colour turns to the
// fever colour while the fever is on, and its root pulses meanwhile. Empty, normal-coloured and
// still again on every game reset.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/FeverProgressData.h"
#include "game/ui/fever/FeverScaleAnimationData.h"

namespace ZR::Game::UI {

class FeverProgress final : public Engine::Component {
 public:
  // How long the fill and the colour take to follow.
  static constexpr float kFollowTime = 0.1f;
  // How long the root takes to settle back when the fever ends.
  static constexpr float kSettleTime = 0.15f;

  // --- wiring by the HUD's builder ------------------------------------------------------------
  void SetRoot(Engine::Transform* i_Root) { m_Root = i_Root; }
  void SetProgress(Engine::Image* i_Progress) { m_Progress = i_Progress; }
  void SetFeverScaleAnimationData(const Data::FeverScaleAnimationData& i_Data) {
    m_FeverScaleAnimationData = i_Data;
  }
  // The colours; the configuration's FeverProgress when none were set.
  void SetColors(const Data::FeverProgressData& i_Colors) {
    m_Colors = i_Colors;
    m_HasColors = true;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Data::FeverProgressData& colors();
  void reset();
  void progressUpdatedCallback(float i_Progress, bool i_IsFever);
  void feverUpdatedCallback(bool i_IsFever);

  Engine::Ref<Engine::Transform> m_Root;
  Engine::Ref<Engine::Image> m_Progress;
  Data::FeverScaleAnimationData m_FeverScaleAnimationData;
  Data::FeverProgressData m_Colors;
  bool m_HasColors = false;
  Engine::Tweening::Tween m_ProgressTween;
  Engine::Tweening::Tween m_ColorTween;
  Engine::Tweening::Tween m_ScaleTween;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::UI
