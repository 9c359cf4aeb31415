// The finish strip along the top of the wall: stretched to the wall's width, with its stripes
// repeated so that each keeps its size whatever the width.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace ZR::Game::Objects {

class ClimbFinish final : public Engine::Component {
 public:
  // The strip `i_Size` wide, running from the finish's node towards negative x.
  void Init(float i_Size);

  // --- wiring by the template builder -------------------------------------------------------
  void SetParts(Engine::Transform* i_Main, Engine::Renderer* i_FinishRenderer, float i_RenderU) {
    m_Main = i_Main;
    m_FinishRenderer = i_FinishRenderer;
    m_RenderU = i_RenderU;
  }
  Engine::Transform* Main() const { return m_Main.Get(); }
  Engine::Renderer* FinishRenderer() const { return m_FinishRenderer.Get(); }

 private:
  Engine::Ref<Engine::Transform> m_Main;
  Engine::Ref<Engine::Renderer> m_FinishRenderer;
  // World length of one repeat of the stripes.
  float m_RenderU = 1.0f;
};

}  // namespace ZR::Game::Objects
