// The HUD branch of the configuration: empty in this game, kept so the tree has its shape.
#pragma once

namespace ZandrelSDKSlim {

struct HUDVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

struct HUDVariablesEditor : ZandrelSDKSlim::HUDVariablesEditorBase {
  template <class V>
  void Visit(V&) {}
};

}  // namespace ZR::Game::Data
