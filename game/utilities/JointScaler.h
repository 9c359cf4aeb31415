// Holds a joint's anchors where they were set, so that scaling the hierarchy around the joint
// (a contestant growing in) does not move them: recorded when created, written back every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace ZR::Game::Objects {

class JointScaler final : public Engine::Component {
 public:
  // The joint on the node when not set.
  Engine::Ref<Engine::Joint> Joint;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Vector3 m_ConnectedAnchor{};
  Engine::Vector3 m_Anchor{};
};

}  // namespace ZR::Game::Objects
