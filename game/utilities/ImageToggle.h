// A two-state picture (sound on / off, vibration on / off): one image shows for each state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ZR::Game::Objects {

class ImageToggle final : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> OnImage;
  Engine::Ref<Engine::Image> OffImage;

  bool State() const { return m_State; }
  void Set(bool i_State);
  void Toggle() { Set(!m_State); }

 private:
  bool m_State = false;
};

}  // namespace ZR::Game::Objects
