// Lets a body grow in when it appears in the lobby (from a tenth of its size to full size in a
// quarter of a second); bodies created for a mini-game appear at full size.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Characters {

class SkinStartScaleAnimation final : public Engine::Component {
 public:
  static constexpr float k_StartScale = 0.1f;
  static constexpr float k_Time = 0.25f;

 protected:
  void Start() override;
  void OnDisable() override { m_ScaleTween.Kill(); }

 private:
  Engine::Tweening::Tween m_ScaleTween;
};

}  // namespace ZR::Game::Characters
