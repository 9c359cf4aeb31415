// The user interface's camera, reachable from anywhere: the tutorial's hint and the gesture
// capture turn screen points into canvas points through it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace ZR::Game::Cameras {

class CameraUI final : public ZandrelSDKSlim::Singleton<CameraUI> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Cameras.CameraUI";

  // The interface's camera; null until the scene sets it or once it is gone.
  Engine::Camera* Camera() const { return m_Camera.Get(); }
  void SetCamera(Engine::Camera* i_Camera) { m_Camera = i_Camera; }

 private:
  Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace ZR::Game::Cameras
