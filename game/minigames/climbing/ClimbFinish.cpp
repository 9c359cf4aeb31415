// The finish strip's width and stripes.
#include "game/minigames/climbing/ClimbFinish.h"

#include "engine/render/Material.h"

namespace ZR::Game::Objects {

namespace {

void StretchX(Engine::Transform& i_Node, float i_Size) {
  Engine::Vector3 scale = i_Node.localScale();
  scale.x = i_Size;
  i_Node.SetLocalScale(scale);
  Engine::Vector3 position = i_Node.localPosition();
  position.x = -i_Size * 0.5f;
  i_Node.SetLocalPosition(position);
}

}  // namespace

void ClimbFinish::Init(float i_Size) {
  if (m_Main) StretchX(*m_Main, i_Size);
  if (!m_FinishRenderer) return;
  Engine::Transform& node = m_FinishRenderer->transform();
  if (&node != m_Main.Get()) StretchX(node, i_Size);
  // A zero repeat length would make the stripes infinitely many; one repeat then.
  if (m_RenderU <= 0.0f) return;
  if (std::shared_ptr<Engine::Material> material = m_FinishRenderer->material()) {
    Engine::Vector2 scale = material->mainTextureScale();
    scale.x = i_Size / m_RenderU;
    material->SetMainTextureScale(scale);
  }
}

}  // namespace ZR::Game::Objects
