// The JSON fields of the records in DebugVariablesEditorBase.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/DebugVariablesEditorBase.h"

namespace ZandrelSDKSlim {

void DescribeRecord(Engine::RecordSchema<DebugVariablesEditorBase>& r) {
  r.Field("GodMode", &DebugVariablesEditorBase::GodMode);
  r.Field("m_DebugMode", &DebugVariablesEditorBase::m_DebugMode);
  r.Field("m_ShowFPSCounter", &DebugVariablesEditorBase::m_ShowFPSCounter);
  r.Field("FPSCounterPrefab", &DebugVariablesEditorBase::FPSCounterPrefab);
  r.Field("IphoneXDiagram", &DebugVariablesEditorBase::IphoneXDiagram);
}

}  // namespace ZandrelSDKSlim
