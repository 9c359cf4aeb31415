// The game-play branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

namespace ZandrelSDKSlim {

struct GamePlayVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct GamePlayVariablesEditor : ZandrelSDKSlim::GamePlayVariablesEditorBase {
  template <class V>
  void Visit(V&) {}
};

}  // namespace ZR::Game::Data
