// One animated transition as settings describe it: its duration, ease and delay in seconds.
#pragma once

#include "engine/tween/Ease.h"

namespace ZR::Game::Data {

struct TweenBaseData {
  float Time = 0.0f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
  float Delay = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("Time", Time);
    v("Ease", Ease);
    v("Delay", Delay);
  }
};

}  // namespace ZR::Game::Data
