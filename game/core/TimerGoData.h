// The start countdown: the pop-in of every step, the steps' captions and colours, and the extra
// banner before the final round.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace ZR::Game::Data {

struct TimerGoData {
  using Ease = Engine::Tweening::Ease;

  struct AnimationData {
    float scaleStart = 0.0f;
    float time = 0.0f;
    Ease ease = Ease::OutQuad;
    float DelayAfter = 0.25f;

    template <class V>
    void Visit(V& v) {
      v("scaleStart", scaleStart);
      v("time", time);
      v("ease", ease);
      v("DelayAfter", DelayAfter);
    }
  };

  struct StepData {
    std::string text;
    Engine::Color color = Engine::Color::white();

    template <class V>
    void Visit(V& v) {
      v("text", text);
      v("color", color);
    }
  };

  struct FinalRoundData {
    float ScaleStart = 0.0f;
    float ScaleFinish = 1.0f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
    float Time = 0.0f;
    float DelayAfter = 0.0f;

    template <class V>
    void Visit(V& v) {
      v("ScaleStart", ScaleStart);
      v("ScaleFinish", ScaleFinish);
      v("Ease", Ease);
      v("Time", Time);
      v("DelayAfter", DelayAfter);
    }
  };

  AnimationData animationData;
  std::vector<StepData> stepDatas;
  FinalRoundData FinalRound;

  template <class V>
  void Visit(V& v) {
    v("animationData", animationData);
    v("stepDatas", stepDatas);
    v("FinalRound", FinalRound);
  }
};

}  // namespace ZR::Game::Data
