// A balloon's string: a node whose vertical scale is the rope's length, grown or shortened with
// an eased change.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class BalloonRope final : public Engine::Component {
 public:
  // The rope's length (local scale (1, value, 1)) over i_Time seconds with ease OutSine, or at once
  // when i_Time is not above 0; a running change stops first.
  void SetLength(float i_Value, float i_Time);

 protected:
  void OnDisable() override { m_SetLengthTween.Kill(); }

 private:
  Engine::Tweening::Tween m_SetLengthTween;
};

}  // namespace ZR::Game::Objects
