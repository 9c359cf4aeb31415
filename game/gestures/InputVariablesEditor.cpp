// The JSON fields of the records in InputVariablesEditor.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/gestures/InputVariablesEditor.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<GestureInputData>& r) {
  r.Field("Resolution", &GestureInputData::Resolution).Min(1);
  r.Field("MinAngle", &GestureInputData::MinAngle);
  r.Field("MinDistance", &GestureInputData::MinDistance);
}

void DescribeRecord(Engine::RecordSchema<GestureRenderData::CorrectAnimationData>& r) {
  using CorrectAnimationData = GestureRenderData::CorrectAnimationData;
  r.Field("Color", &CorrectAnimationData::Color);
  r.Field("TimeToColor", &CorrectAnimationData::TimeToColor);
  r.Field("DelayToColor", &CorrectAnimationData::DelayToColor);
  r.Field("EaseToColor", &CorrectAnimationData::EaseToColor);
  r.Field("TimeToFade", &CorrectAnimationData::TimeToFade);
  r.Field("DelayToFade", &CorrectAnimationData::DelayToFade);
  r.Field("EaseToFade", &CorrectAnimationData::EaseToFade);
}

void DescribeRecord(Engine::RecordSchema<GestureRenderData::WrongAnimationData>& r) {
  using WrongAnimationData = GestureRenderData::WrongAnimationData;
  r.Field("Time", &WrongAnimationData::Time);
  r.Field("Delay", &WrongAnimationData::Delay);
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
