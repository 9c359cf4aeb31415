// The narrow-screen rule of the world camera's field of view.
#include "game/camera/CameraFOVSize.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ZR::Game::Cameras {

float CameraFOVSize::FieldOfViewFor(int i_Width, int i_Height, float i_Original, float i_MinWH) {
  // The screen keeps both sides at one pixel or more, so the ratio is always finite and positive.
  const float ratio = static_cast<float>(i_Width) / static_cast<float>(i_Height > 0 ? i_Height : 1);
  if (ratio <= 0.0f || ratio >= i_MinWH) return i_Original;
  return i_MinWH * i_Original / ratio;
}

void CameraFOVSize::Start() {
  if (m_Camera) m_FOVOriginal = m_Camera->fieldOfView();
  apply();
}

void CameraFOVSize::LateUpdate() {
  if (Engine::Screen::width() != m_WidthOld || Engine::Screen::height() != m_HeightOld) apply();
}

void CameraFOVSize::apply() {
  m_WidthOld = Engine::Screen::width();
  m_HeightOld = Engine::Screen::height();
  if (!m_Camera) return;
  m_Camera->SetFieldOfView(FieldOfViewFor(m_WidthOld, m_HeightOld, m_FOVOriginal, MinWH));
}

}  // namespace ZR::Game::Cameras
