// The JSON fields of the records in DebugVariablesEditor.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/DebugVariablesEditor.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<DebugVariablesEditor>& r) {
  r.template Include<ZandrelSDKSlim::DebugVariablesEditorBase>();
}

}  // namespace ZR::Game::Data
