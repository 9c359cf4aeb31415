// Facing the main camera.
#include "game/utilities/LookToCamera.h"

#include "engine/render/Camera.h"

namespace ZR::Game::Objects {

void LookToCamera::Start() {
  if (m_Camera) return;
  // Looked up once, here: with no main camera at this moment m_Camera stays empty and Update
  // leaves the node's rotation alone.
  if (Engine::Camera* camera = Engine::Camera::main()) m_Camera = &camera->transform();
}

void LookToCamera::Update() {
  const Engine::Transform* camera = m_Camera.Get();
  if (camera == nullptr) return;
  transform().SetRotation(camera->rotation());
}

}  // namespace ZR::Game::Objects
