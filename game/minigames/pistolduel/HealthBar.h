// A duellist's bar over its head: the progress node's x scale is the share of lives left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class HealthBar final : public Engine::Component {
 public:
  // The share of lives left, clamped to 0..1; shortened over a tenth of a second or at once. A
  // running change stops first.
  void SetProgress(float i_Progress, bool i_IsAnimation);

  void SetProgressNode(Engine::Transform* i_Progress) { m_Progress = i_Progress; }
  Engine::Transform* ProgressNode() const { return m_Progress.Get(); }

 protected:
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Transform> m_Progress;
  Engine::Tweening::Tween m_SetProgressTween;
};

}  // namespace ZR::Game::Objects
