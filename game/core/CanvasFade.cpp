// Fading the full-screen image in and out with the configured look.
#include "game/core/CanvasFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/core/Tweens.h"

namespace ZR::Game::UI {
namespace {

Data::FadeData Look() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? config->FadeData : Data::FadeData{};
}

}  // namespace

Engine::Graphic* CanvasFade::Image() const { return GetComponent<Engine::Graphic>(); }

void CanvasFade::Start() {
  if (Engine::Graphic* image = Image()) image->SetColor(Look().Color.WithAlpha(1.0f));
  gameRestartCallback();
  Engine::Ref<CanvasFade> self(this);
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (self) self->gameRestartCallback();
  });
}

void CanvasFade::OnDestroy() { m_ResetSubscription.Reset(); }

void CanvasFade::gameRestartCallback() {
  if (!gameObject().activeInHierarchy()) {
    Fade(0.0f, {});
    return;
  }
  StopAllCoroutines();
  StartCoroutine(FadeOutAfterFrames(3));
}

Engine::Routine CanvasFade::FadeOutAfterFrames(int frames) {
  co_await Engine::Frames(frames);
  Fade(0.0f, {});
}

void CanvasFade::Fade(float i_EndValue, TweenCallback i_TweenCallback) {
  StopAllCoroutines();
  const Data::FadeData look = Look();
  const bool fadeIn = i_EndValue > look.Alpha * 0.5f;
  if (fadeIn) i_EndValue = look.Alpha;
  m_TweenCallback = std::move(i_TweenCallback);
  Engine::Graphic* image = Image();
  if (image == nullptr) return;

  gameObject().SetActive(true);
  ZandrelSDKSlim::Tweens::Of(world()).KillTarget(image);
  image->SetEnabled(true);
  image->SetColor(look.Color.WithAlpha(fadeIn ? 0.0f : look.Alpha));
  // The direction decides the course, so a configured opacity below 0.5 still fades in to it.
  if (fadeIn) {
    StartTween(i_EndValue);
  } else {
    StartCoroutine(FadeOutNextFrame());
  }
}

Engine::Routine CanvasFade::FadeOutNextFrame() {
  co_await Engine::NextFrame();
  StartTween(0.0f);
}

void CanvasFade::StartTween(float endValue) {
  Engine::Graphic* image = Image();
  if (image == nullptr) return;
  Engine::Ref<Engine::Graphic> target(image);
  Engine::Ref<CanvasFade> self(this);
  ZandrelSDKSlim::Tweens::Of(world())
      .To([target] { return target ? target->color().a : 0.0f; },
          [target](float alpha) {
            if (target) target->SetColor(target->color().WithAlpha(alpha));
          },
          endValue, Look().Time)
      .SetTarget(image, [target] { return static_cast<bool>(target); })
      .OnComplete([self] {
        if (self) self->OnTweenComplete();
      });
}

void CanvasFade::OnTweenComplete() {
  Engine::Graphic* image = Image();
  const float alpha = image ? image->color().a : 0.0f;
  gameObject().SetActive(alpha > Look().Alpha * 0.5f);
  if (m_TweenCallback) {
    // The callback may start another fade, which replaces m_TweenCallback.
    TweenCallback callback = m_TweenCallback;
    callback();
  }
}

}  // namespace ZR::Game::UI
