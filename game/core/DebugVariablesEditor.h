// The game's debug switches (those of the framework, nothing added).
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/DebugVariablesEditorBase.h"

namespace ZR::Game::Data {

struct DebugVariablesEditor : ZandrelSDKSlim::DebugVariablesEditorBase {
  friend void DescribeRecord(Engine::RecordSchema<DebugVariablesEditor>& r);
};

}  // namespace ZR::Game::Data
