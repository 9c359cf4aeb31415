// Blinks a caption between two colours in a loop ("TAP TO START" pulsing to catch the eye). Two
// colours of the same alpha blink only in red, green and blue and leave the caption's alpha to
// others (the fades of the screen it is on); colours of different alphas blink in all four.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/utilities/AnimatorBase.h"

namespace ZandrelSDKSlim {

class TextBlinker final : public AnimatorBase {
 public:
  Engine::Color Initial = Engine::Color::white();
  Engine::Color Final = Engine::Color::white();
  // The caption; the node's own when not set.
  Engine::Ref<Engine::Text> Text;

  bool KeepsAlpha() const { return Initial.a == Final.a; }

 protected:
  void RecordInitialValue() override;
  void RestoreInitialValue() override;
  Engine::Tweening::Tween CreateTween() override;

 private:
  Engine::Text* text();
};

}  // namespace ZandrelSDKSlim
