// The game-play branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct GamePlayVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct GamePlayVariablesEditor : ZandrelSDKSlim::GamePlayVariablesEditorBase {
  friend void DescribeRecord(Engine::RecordSchema<GamePlayVariablesEditor>&) {}
};

}  // namespace ZR::Game::Data
