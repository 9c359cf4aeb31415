// Shows the progress bar only in the race, the one mini-game whose progress is a count of stones.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZR::Game::UI {

class LevelProgressController final : public Engine::Component {
 public:
  // Editor-set: the bar's object.
  Engine::Ref<Engine::GameObject> m_Root;

 protected:
  void OnEnable() override;
};

}  // namespace ZR::Game::UI
