// The start countdown: the pop-in of every step, the steps' captions and colours, and the extra
// banner before the final round.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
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

    friend void DescribeRecord(Engine::RecordSchema<AnimationData>& r);
  };

  struct StepData {
    std::string text;
    Engine::Color color = Engine::Color::white();

    friend void DescribeRecord(Engine::RecordSchema<StepData>& r);
  };

  struct FinalRoundData {
    float ScaleStart = 0.0f;
    float ScaleFinish = 1.0f;
    // The type is spelled out because this member is itself called Ease and would clash with the
    // outer alias of that name.
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
    float Time = 0.0f;
    float DelayAfter = 0.0f;

    friend void DescribeRecord(Engine::RecordSchema<FinalRoundData>& r);
  };

  AnimationData animationData;
  std::vector<StepData> stepDatas;
  FinalRoundData FinalRound;

  friend void DescribeRecord(Engine::RecordSchema<TimerGoData>& r);
};

}  // namespace ZR::Game::Data
