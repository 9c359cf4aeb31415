// The input branch of the configuration: how a stroke is thinned for its trail, and the trail's
// success and failure animations.
#pragma once

#include <cstdint>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace ZandrelSDKSlim {

struct InputVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct GestureInputData {
  // Spline samples per segment of the trail.
  int32_t Resolution = 5;
  // A raw point survives thinning as a corner when the cosine of the turn at it is below this.
  float MinAngle = 0.98f;
  // A raw point survives thinning when it lies farther than this from the last one kept.
  float MinDistance = 20.0f;

  friend void DescribeRecord(Engine::RecordSchema<GestureInputData>& r);
};

struct GestureRenderData {
  struct CorrectAnimationData {
    Engine::Color Color = Engine::Color::green();
    float TimeToColor = 0.0f;
    float DelayToColor = 0.0f;
    Engine::Tweening::Ease EaseToColor = Engine::Tweening::Ease::OutQuad;
    float TimeToFade = 0.0f;
    float DelayToFade = 0.0f;
    Engine::Tweening::Ease EaseToFade = Engine::Tweening::Ease::OutQuad;

    friend void DescribeRecord(Engine::RecordSchema<CorrectAnimationData>& r);
  };

  struct WrongAnimationData {
    float Time = 0.0f;
    float Delay = 0.0f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;

    friend void DescribeRecord(Engine::RecordSchema<WrongAnimationData>& r);
  };

  CorrectAnimationData CorrectAnimation;
  WrongAnimationData WrongAnimation;

  friend void DescribeRecord(Engine::RecordSchema<GestureRenderData>& r);
};

struct InputVariablesEditor : ZandrelSDKSlim::InputVariablesEditorBase {
  GestureInputData GestureInput;
  GestureRenderData GestureRender;

  friend void DescribeRecord(Engine::RecordSchema<InputVariablesEditor>& r);
};

}  // namespace ZR::Game::Data
