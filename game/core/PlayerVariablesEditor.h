// The player branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

namespace ZandrelSDKSlim {

struct PlayerVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct PlayerVariablesEditor : ZandrelSDKSlim::PlayerVariablesEditorBase {
  template <class V>
  void Visit(V&) {}
};

}  // namespace ZR::Game::Data
