// Builder of the rate-us popup: its object tree under a canvas or screen parent (hidden, above what
// is already there), its themes and captions from assets/ui/rateus.json, and the interaction
// manager that owns it. Returns the handles a test or a demo driver needs.
#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/rateus/RateUsData.h"

namespace ZandrelSDKSlim {
class InteractionManager;
class RateUsPopUp;
}  // namespace ZandrelSDKSlim

namespace ZR::Game::Content {

struct RateUsHandles {
  Engine::Ref<ZandrelSDKSlim::InteractionManager> Manager;
  Engine::Ref<ZandrelSDKSlim::RateUsPopUp> Popup;
  Engine::Ref<Engine::GameObject> Root;
  Engine::Ref<Engine::GameObject> Rays;
  Engine::Ref<Engine::Button> Later;
  Engine::Ref<Engine::Button> No;
  Engine::Ref<Engine::Button> Yes;
  std::vector<Engine::Ref<Engine::Button>> Stars;
};

// The shipped values. Throws Engine::AssetError naming the file and the field of a bad value.
ZandrelSDKSlim::RateUsData LoadRateUsData(const Engine::Assets& i_Assets);

// The popup over the whole parent, and its interaction manager on an object of its own at the
// scene's root (the managers' root finds it there).
RateUsHandles BuildRateUsPopup(Engine::GameObject& i_Parent,
                               const ZandrelSDKSlim::RateUsData& i_Data);

}  // namespace ZR::Game::Content
