// The JSON fields of the records in CameraVariablesEditor.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/CameraVariablesEditor.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<TransformData>& r) {
  r.Field("RotatorRotation", &TransformData::RotatorRotation);
  r.Field("HandPosition", &TransformData::HandPosition);
  r.Field("Name", &TransformData::Name);
}

void DescribeRecord(Engine::RecordSchema<TransformArrayData>& r) {
  r.Field("m_TransformDatas", &TransformArrayData::m_TransformDatas);
  r.Field("m_CameraIndex", &TransformArrayData::m_CameraIndex).Min(0);
  // The rig clamps the index into the list, so one past its end would quietly pick another pose.
  r.Check(
      [](const TransformArrayData& d) {
        return d.m_TransformDatas.empty() ||
               static_cast<size_t>(d.m_CameraIndex) < d.m_TransformDatas.size();
      },
      "m_CameraIndex must name one of m_TransformDatas");
}

void DescribeRecord(Engine::RecordSchema<CameraAnimationData>& r) {
  r.Field("CameraType", &CameraAnimationData::CameraType);
  r.Field("IsWork", &CameraAnimationData::IsWork);
  r.Field("TransformArray", &CameraAnimationData::TransformArray);
  r.Field("Time", &CameraAnimationData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Ease", &CameraAnimationData::Ease);
  r.Field("Delay", &CameraAnimationData::Delay)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

void DescribeRecord(Engine::RecordSchema<CameraVariablesEditor>& r) {
  r.Field("m_Cameras", &CameraVariablesEditor::m_Cameras);
}

}  // namespace ZR::Game::Data
