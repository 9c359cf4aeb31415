// The JSON fields of the records in CameraVariablesEditor.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/CameraVariablesEditor.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TransformData>& r) {
  r.Field("RotatorRotation", &TransformData::RotatorRotation);
  r.Field("HandPosition", &TransformData::HandPosition);
  r.Field("Name", &TransformData::Name);
}

void DescribeRecord(Engine::RecordSchema<TransformArrayData>& r) {
  r.Field("m_TransformDatas", &TransformArrayData::m_TransformDatas);
  r.Field("m_CameraIndex", &TransformArrayData::m_CameraIndex);
}

void DescribeRecord(Engine::RecordSchema<CameraAnimationData>& r) {
  r.Field("CameraType", &CameraAnimationData::CameraType);
  r.Field("IsWork", &CameraAnimationData::IsWork);
  r.Field("TransformArray", &CameraAnimationData::TransformArray);
  r.Field("Time", &CameraAnimationData::Time);
  r.Field("Ease", &CameraAnimationData::Ease);
  r.Field("Delay", &CameraAnimationData::Delay);
}

void DescribeRecord(Engine::RecordSchema<CameraVariablesEditor>& r) {
  r.Field("m_Cameras", &CameraVariablesEditor::m_Cameras);
}

}  // namespace ZR::Game::Data
