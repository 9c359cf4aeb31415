// The interface's match between width and height, from the screen's shape.
#include "game/utilities/DynamicCanvasScaler.h"

#include "engine/math/Mathf.h"

namespace ZR::Game::Objects {

// Turns the camera's aspect into the scaler's match, in two linear pieces that meet at 0.5. With
// the default fields, 0.45 gives 0, 0.5625 gives 0.5, 0.65625 gives 0.75 and 0.75 gives 1.
float DynamicCanvasScaler::MatchFor(float i_Aspect) const {
  if (i_Aspect > m_MaxAspect) {
    return Engine::Mathf::Lerp(0.5f, 1.0f,
                               Engine::Mathf::InverseLerp(m_MaxAspect, m_MaxAspectIpad, i_Aspect));
  }
  return Engine::Mathf::Lerp(0.0f, 0.5f,
                             Engine::Mathf::InverseLerp(m_MinAspect, m_MaxAspect, i_Aspect));
}

void DynamicCanvasScaler::Start() { m_Camera = Engine::Camera::main(); }

void DynamicCanvasScaler::Update() {
  const Engine::Camera* camera = m_Camera.Get();
  Engine::CanvasScaler* scaler = m_CanvasScaler.Get();
  if (camera == nullptr || scaler == nullptr) return;
  const int width = camera->pixelWidth();
  const int height = camera->pixelHeight();
  // The stored sizes start at 0, so the first real size gets through. Changed aspect fields take
  // effect only at the next size change.
  if (width == m_OldWidth && height == m_Oldheight) return;
  m_OldWidth = width;
  m_Oldheight = height;
  scaler->SetMatchWidthOrHeight(MatchFor(camera->aspect()));
}

}  // namespace ZR::Game::Objects
