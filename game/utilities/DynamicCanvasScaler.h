// Lets the interface scale with the screen's shape: narrow phones match the canvas's width, the
// reference shape matches width and height halfway, tablet-like screens match the height, with
// smooth blends between. Worked out again only when the camera's pixel size changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace ZR::Game::Objects {

class DynamicCanvasScaler final : public Engine::Component {
 public:
  Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
  // Aspect ratios (width / height): the narrowest phone, the reference shape, the widest tablet.
  float m_MinAspect = 0.45f;
  float m_MaxAspect = 0.5625f;
  float m_MaxAspectIpad = 0.75f;

  // The width-or-height match for a screen of that aspect ratio.
  float MatchFor(float i_Aspect) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  int m_OldWidth = 0;
  int m_Oldheight = 0;
  Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace ZR::Game::Objects
