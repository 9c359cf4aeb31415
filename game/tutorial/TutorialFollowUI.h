// A tutorial hint that follows a point of the 3D scene: every frame the point is seen through the
// main camera and placed in the parent rectangle through the interface's camera, and the hint
// takes its x and/or y from there, keeping the other coordinate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace ZR::Game::UI {

class TutorialFollowUI final : public Engine::Component {
 public:
  // Editor-set.
  bool m_FollowX = true;
  bool m_FollowY = false;
  Engine::Ref<Engine::RectTransform> m_Self;
  Engine::Ref<Engine::RectTransform> m_Parent;

  void SetFollow(Engine::Vector3 i_WorldPosition) { m_FollowPosition = i_WorldPosition; }

 protected:
  void LateUpdate() override;

 private:
  Engine::Vector3 m_FollowPosition;
};

}  // namespace ZR::Game::UI
