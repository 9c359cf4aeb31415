// A label on a screen canvas that stays over a point of the scene: every frame it moves to where
// the main camera sees its anchor, and hides while the anchor is behind the camera. The balloon
// war's scores over the contestants and on the prizes are such labels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ZR::Game::Objects {

class WorldLabel final : public Engine::Component {
 public:
  void SetAnchor(Engine::Transform* i_Anchor) { m_Anchor = i_Anchor; }
  Engine::Transform* Anchor() const { return m_Anchor.Get(); }

 protected:
  // After the frame's moves, so the label is where its anchor ended up.
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Transform> m_Anchor;
};

}  // namespace ZR::Game::Objects
