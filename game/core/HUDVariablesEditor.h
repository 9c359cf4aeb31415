// The HUD branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct HUDVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct HUDVariablesEditor : ZandrelSDKSlim::HUDVariablesEditorBase {
  friend void DescribeRecord(Engine::RecordSchema<HUDVariablesEditor>&) {}
};

}  // namespace ZR::Game::Data
