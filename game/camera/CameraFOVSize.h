// Widens the world camera's view on screens narrower than the designed picture: below the
// width/height ratio MinWH the vertical field of view grows in proportion, so the sides of the
// picture stay on screen; at MinWH or wider the camera keeps its own field of view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace ZR::Game::Cameras {

class CameraFOVSize final : public Engine::Component {
 public:
  static constexpr float kMinWH = 0.56f;

  // The field of view for a screen of that size, given the camera's own.
  static float FieldOfViewFor(int i_Width, int i_Height, float i_Original, float i_MinWH);

  void SetCamera(Engine::Camera* i_Camera) { m_Camera = i_Camera; }
  void SetMinWH(float i_MinWH) { MinWH = i_MinWH; }

  float MinWH = kMinWH;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void apply();

  Engine::Ref<Engine::Camera> m_Camera;
  int m_WidthOld = 0;
  int m_HeightOld = 0;
  float m_FOVOriginal = 0.0f;
};

}  // namespace ZR::Game::Cameras
