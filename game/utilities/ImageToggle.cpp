// Showing the picture of the state.
#include "game/utilities/ImageToggle.h"

#include "engine/core/GameObject.h"

namespace ZR::Game::Objects {

void ImageToggle::Set(bool i_State) {
  m_State = i_State;
  if (Engine::Image* on = OnImage.Get()) on->gameObject().SetActive(i_State);
  if (Engine::Image* off = OffImage.Get()) off->gameObject().SetActive(!i_State);
}

}  // namespace ZR::Game::Objects
