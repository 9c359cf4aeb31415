// The player branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct PlayerVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct PlayerVariablesEditor : ZandrelSDKSlim::PlayerVariablesEditorBase {
  friend void DescribeRecord(Engine::RecordSchema<PlayerVariablesEditor>&) {}
};

}  // namespace ZR::Game::Data
