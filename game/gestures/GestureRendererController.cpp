// The trail's verdict animations run on unscaled time, so a slowed or paused game still clears
// the trail.
#include "game/gestures/GestureRendererController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "game/gestures/GestureVerdict.h"

namespace ZR::Game::Objects {

using Engine::GameObject;
using Engine::Ref;
using Engine::UILineRenderer;
namespace Tweening = Engine::Tweening;

// Plays one trail's reaction to the verdict on its stroke, then deactivates the object. An enabled
// trail is subscribed to the shared verdict event, but checkPlayerEvents makes it ignore verdicts
// until StartCheckPlayerEvents arms it. Arming also starts a two-frame fallback, and the same flag
// settles which of the two acts: a verdict clears it and starts the animation, otherwise the
// fallback hides the trail.
void GestureRendererController::Awake() {
  if (!uILineRenderer) uILineRenderer = gameObject().GetComponentInChildren<UILineRenderer>(true);
}

void GestureRendererController::OnEnable() {
  m_VerdictSubscription =
      GestureVerdict::Listeners.Subscribe([this](bool correct) { gestureResultCallback(correct); });
}

void GestureRendererController::OnDisable() { m_VerdictSubscription.Reset(); }

void GestureRendererController::StartCheckPlayerEvents() {
  checkPlayerEvents = true;
  if (gameObject().activeInHierarchy()) StartCoroutine(HideWithoutVerdict());
}

Engine::Routine GestureRendererController::HideWithoutVerdict() {
  co_await Engine::Frames(2);
  // Still armed means no verdict came. After a verdict the flag is down, and the running animation
  // does the hiding.
  if (checkPlayerEvents) Hide();
}

void GestureRendererController::Hide() { gameObject().SetActive(false); }

void GestureRendererController::gestureResultCallback(bool i_IsCorrect) {
  if (!checkPlayerEvents) return;
  // Disarmed before the animation starts, so a second verdict cannot start another one on the same
  // line.
  checkPlayerEvents = false;
  UILineRenderer* line = uILineRenderer.Get();
  // Nothing to animate: hide at once rather than leave an invisible trail listening for verdicts.
  if (!line) {
    Hide();
    return;
  }
  // The tween callbacks run later, when the object may be gone, so they hold Ref handles and test
  // them first.
  const Ref<GameObject> self(gameObject());
  const Ref<UILineRenderer> lineRef(line);
  auto hide = [self] {
    if (self) self->SetActive(false);
  };
  Tweening::TweenManager& tweens = Tweening::TweenSystem::Of(world());
  if (i_IsCorrect) {
    const CorrectAnimationData& anim = m_RenderData.CorrectAnimation;
    Tweening::Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(Tweening::ColorTo(*line, anim.Color, anim.TimeToColor)
                    .SetDelay(anim.DelayToColor)
                    .SetEase(anim.EaseToColor))
        .Append(Tweening::Fade(*line, 0.0f, anim.TimeToFade)
                    .SetDelay(anim.DelayToFade)
                    .SetEase(anim.EaseToFade));
    // The fade was appended after the colour change, so the object is hidden only once both have
    // ended.
    sequence.SetUpdate(true)
        .SetTarget(line, [lineRef] { return static_cast<bool>(lineRef); })
        .OnComplete(hide);
  } else {
    const WrongAnimationData& anim = m_RenderData.WrongAnimation;
    Tweening::Fade(*line, 0.0f, anim.Time)
        .SetDelay(anim.Delay)
        .SetEase(anim.Ease)
        .SetUpdate(true)
        .OnComplete(hide);
  }
}

}  // namespace ZR::Game::Objects
