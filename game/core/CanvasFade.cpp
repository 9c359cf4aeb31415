// Fading the full-screen image in and out with the configured look.
#include "game/core/CanvasFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"

namespace ZR::Game::UI {
namespace {

Data::FadeData Look() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  return config ? config->FadeData : Data::FadeData{};
}

}  // namespace

Engine::Image* CanvasFade::Image() const { return GetComponent<Engine::Image>(); }

void CanvasFade::Start() {
  if (Engine::Image* image = Image()) image->SetColor(Look().Color.WithAlpha(1.0f));
  gameRestartCallback();
  Engine::Ref<CanvasFade> self(this);
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (auto* live = self.Get()) live->gameRestartCallback();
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
  Engine::Image* image = Image();
  if (image == nullptr) {
    // Nothing to show, but whoever waits for the fade (a game reset) must not wait forever.
    TweenCallback callback = std::move(m_TweenCallback);
    m_TweenCallback = {};
    if (callback) callback();
    return;
  }

  gameObject().SetActive(true);
  Engine::Tweening::Kill(*image);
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
  Engine::Image* image = Image();
  if (image == nullptr) return;
  Engine::Ref<CanvasFade> self(this);
  Engine::Tweening::Fade(*image, endValue, Look().Time).OnComplete([self] {
    if (auto* live = self.Get()) live->OnTweenComplete();
  });
}

void CanvasFade::OnTweenComplete() {
  Engine::Image* image = Image();
  const float alpha = image ? image->color().a : 0.0f;
  gameObject().SetActive(alpha > Look().Alpha * 0.5f);
  if (m_TweenCallback) {
    // The callback may start another fade, which replaces m_TweenCallback.
    TweenCallback callback = m_TweenCallback;
    callback();
  }
}

}  // namespace ZR::Game::UI
