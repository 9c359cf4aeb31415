// The fever bar's reactions to the fever's two events and to a game reset.
#include "game/ui/fever/FeverProgress.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/managers/FeverManager.h"

namespace ZR::Game::UI {

// Drives the bar with three independent tweens for fill, colour and scale, each killed before its
// successor starts so that two never write the same property. Progress events move the fill, fever
// events change colour and scale, and a game reset stops all three. The palette is looked up on
// first use and then kept; until a configuration is found, the default colours are returned and
// the lookup is repeated.
const Data::FeverProgressData& FeverProgress::colors() {
  if (!m_HasColors) {
    if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
      m_Colors = config->Settings.FeverProgress;
      m_HasColors = true;
    }
  }
  return m_Colors;
}

void FeverProgress::OnEnable() {
  // reset() does not touch the fill, so this method and the game reset callback both empty it
  // themselves.
  if (m_Progress) m_Progress->SetFillAmount(0.0f);
  reset();
  m_Subscriptions.push_back(ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([this] {
    if (m_Progress) m_Progress->SetFillAmount(0.0f);
    reset();
  }));
  m_Subscriptions.push_back(Managers::FeverManager::ProgressUpdatedListeners.Subscribe(
      [this](float i_Progress, bool i_IsFever) {
        progressUpdatedCallback(i_Progress, i_IsFever);
      }));
  m_Subscriptions.push_back(Managers::FeverManager::UpdateListeners.Subscribe(
      [this](bool i_IsFever) { feverUpdatedCallback(i_IsFever); }));
}

// Dropping the handles ends the callbacks, which capture this, and keeps a later enable from
// subscribing twice.
void FeverProgress::OnDisable() { m_Subscriptions.clear(); }

void FeverProgress::reset() {
  // The tweens die before the values are restored; a live one would overwrite them on its next
  // update.
  m_ProgressTween.Kill();
  m_ColorTween.Kill();
  m_ScaleTween.Kill();
  if (m_Root) m_Root->SetLocalScale(Engine::Vector3::one());
  if (m_Progress) m_Progress->SetColor(colors().NormalColor);
}

void FeverProgress::progressUpdatedCallback(float i_Progress, bool i_IsFever) {
  (void)i_IsFever;
  if (!m_Progress) return;
  m_ProgressTween.Kill();
  // The new tween starts from the fill shown now: if the bar is at 0.35 on its way to 0.5 when 0.6
  // arrives, it goes on from 0.35.
  m_ProgressTween = Engine::Tweening::FillAmount(*m_Progress, i_Progress, kFollowTime)
                        .SetEase(Engine::Tweening::Ease::OutSine);
}

void FeverProgress::feverUpdatedCallback(bool i_IsFever) {
  m_ColorTween.Kill();
  if (m_Progress) {
    const Data::FeverProgressData& palette = colors();
    m_ColorTween = Engine::Tweening::ColorTo(
        *m_Progress, i_IsFever ? palette.FeverColor : palette.NormalColor, kFollowTime);
  }
  m_ScaleTween.Kill();
  // Without a root just the pulse is skipped; the colour change has already started.
  if (!m_Root) return;
  if (i_IsFever) {
    const Data::FeverScaleAnimationData& pulse = m_FeverScaleAnimationData;
    // Loops of -1 repeat without end, swinging to the pulse scale and back, so this tween stops
    // only when killed.
    m_ScaleTween = Engine::Tweening::ScaleTo(*m_Root, pulse.Scale, pulse.Time)
                       .SetEase(pulse.Ease)
                       .SetDelay(pulse.Delay)
                       .SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
  } else {
    // Returns to scale 1 from whatever size the killed pulse had reached, which avoids a jump.
    m_ScaleTween = Engine::Tweening::ScaleTo(*m_Root, 1.0f, kSettleTime)
                       .SetEase(Engine::Tweening::Ease::OutSine);
  }
}

}  // namespace ZR::Game::UI
