// The race's progress bar: it fills as the player's runner takes the stones of the track (the
// stride onto stone s of n fills it to (s + 1) / n), fills up when the round is won and empties on
// a game reset. Other runners' strides never move it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace ZR::Game::UI {

class LevelProgress final : public Engine::Component {
 public:
  // How long a change of the fill takes.
  static constexpr float k_FillTime = 0.15f;

  // Editor-set: the filled picture.
  Engine::Ref<Engine::Image> m_Progress;

  // The fill, tweened with OutSine over a duration above 0, else set at once; a new fill
  // replaces the running one.
  void SetProgress(float i_Amount, float i_Duration);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tweening::Tween m_ProgressTween;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::UI
