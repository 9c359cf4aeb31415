// A climber's arms reach for its fists: while on, each arm's animated target turns from its
// shoulder towards the fist of its side, so a body hanging from the hooks holds them with raised
// arms instead of floating hands. Off, the arms return to the pose they had.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

class ClimbArms final : public Engine::Component {
 public:
  // How far the shoulder lies above an arm target's rest position (half an arm).
  static constexpr float k_HalfArm = 0.3f;

  // The arm targets of the left and the right arm and the fists they reach for; either may be
  // missing.
  void SetArms(Engine::Transform* i_LeftTarget, Engine::Transform* i_LeftFist,
               Engine::Transform* i_RightTarget, Engine::Transform* i_RightFist);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Arm {
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> Fist;
    Engine::Vector3 RestPosition;
    Engine::Quaternion RestRotation = Engine::Quaternion::identity();
  };
  std::array<Arm, 2> m_Arms;
};

}  // namespace ZR::Game::Objects
