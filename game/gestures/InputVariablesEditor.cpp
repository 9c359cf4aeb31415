// The JSON fields of the records in InputVariablesEditor.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/gestures/InputVariablesEditor.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<GestureInputData>& r) {
  // Points made between two captured ones: each costs every frame of a stroke.
  r.Field("Resolution", &GestureInputData::Resolution).Range(1, 100);
  r.Field("MinAngle", &GestureInputData::MinAngle);
  r.Field("MinDistance", &GestureInputData::MinDistance);
}

void DescribeRecord(Engine::RecordSchema<GestureRenderData::CorrectAnimationData>& r) {
  using CorrectAnimationData = GestureRenderData::CorrectAnimationData;
  r.Field("Color", &CorrectAnimationData::Color);
  r.Field("TimeToColor", &CorrectAnimationData::TimeToColor)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToColor", &CorrectAnimationData::DelayToColor)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("EaseToColor", &CorrectAnimationData::EaseToColor);
  r.Field("TimeToFade", &CorrectAnimationData::TimeToFade)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToFade", &CorrectAnimationData::DelayToFade)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("EaseToFade", &CorrectAnimationData::EaseToFade);
}

void DescribeRecord(Engine::RecordSchema<GestureRenderData::WrongAnimationData>& r) {
  using WrongAnimationData = GestureRenderData::WrongAnimationData;
  r.Field("Time", &WrongAnimationData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Delay", &WrongAnimationData::Delay)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Ease", &WrongAnimationData::Ease);
}

void DescribeRecord(Engine::RecordSchema<GestureRenderData>& r) {
  r.Field("CorrectAnimation", &GestureRenderData::CorrectAnimation);
  r.Field("WrongAnimation", &GestureRenderData::WrongAnimation);
}

void DescribeRecord(Engine::RecordSchema<InputVariablesEditor>& r) {
  r.Field("GestureInput", &InputVariablesEditor::GestureInput);
  r.Field("GestureRender", &InputVariablesEditor::GestureRender);
}

}  // namespace ZR::Game::Data
