// Turns its node, every frame, to face the main camera the way a billboard does: it takes the
// camera's own orientation, so a caption or a picture reads upright and square-on wherever it is
// on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ZR::Game::Objects {

class LookToCamera final : public Engine::Component {
 public:
  // The main camera's node; taken when the component first runs unless set.
  Engine::Ref<Engine::Transform> m_Camera;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace ZR::Game::Objects
