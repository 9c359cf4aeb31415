// The game's debug switches (those of the framework, nothing added).
#pragma once

#include "game/core/DebugVariablesEditorBase.h"

namespace ZR::Game::Data {

struct DebugVariablesEditor : ZandrelSDKSlim::DebugVariablesEditorBase {
  template <class V>
  void Visit(V& v) {
    VisitBase(v);
  }
};

}  // namespace ZR::Game::Data
