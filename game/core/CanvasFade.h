// The full-screen fade, one per scene: darkens the screen to the configured opacity before a
// scene switch or a reset and clears it again afterwards. A fade requested while another runs
// replaces it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Image;
}

namespace ZR::Game::UI {

class CanvasFade final : public Engine::Component {
 public:
  using TweenCallback = std::function<void()>;

  // Fades to i_EndValue over the configured time and then runs the callback. An end value above
  // half the configured opacity is a fade-in and always ends at that opacity; anything else
  // fades out to 0, starting one frame later. The fade object stays active only while the
  // screen is faded in. Without an image there is nothing to fade: the callback runs at once.
  void Fade(float i_EndValue, TweenCallback i_TweenCallback);
  // The game-reset handler: clears the screen (after three frames when the fade is showing, so
  // the reset's own work happens behind it).
  void gameRestartCallback();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Image* Image() const;
  void StartTween(float endValue);
  void OnTweenComplete();
  Engine::Routine FadeOutNextFrame();
  Engine::Routine FadeOutAfterFrames(int frames);

  TweenCallback m_TweenCallback;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::UI
