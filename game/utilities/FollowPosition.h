// Keeps its node at another node's world position, after every frame's updates (a shadow blob
// under a runner, a label over a contestant).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ZR::Game::Objects {

class FollowPosition final : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> m_Follow;

 protected:
  void LateUpdate() override {
    if (const Engine::Transform* follow = m_Follow.Get())
      transform().SetPosition(follow->position());
  }
};

}  // namespace ZR::Game::Objects
