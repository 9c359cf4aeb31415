// The coloured box of a lobby podium: it turns to the qualified colour when its contestant goes on
// and to the fall colour when the contestant is out, each a short linear blend that replaces any
// blend still running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace ZR::Game::Objects {

class PodiumBox final : public Engine::Component {
 public:
  static constexpr float k_ColorTime = 0.15f;

  void SetRenderer(Engine::Renderer* i_Renderer) { m_Renderer = i_Renderer; }
  void SetColors(Engine::Color i_Fall, Engine::Color i_Qualified) {
    m_FallColor = i_Fall;
    m_QualifiedColor = i_Qualified;
  }
  Engine::Color FallColor() const { return m_FallColor; }
  Engine::Color QualifiedColor() const { return m_QualifiedColor; }

  void SetFall() { SetColor(m_FallColor); }
  void SetQualified() { SetColor(m_QualifiedColor); }

 protected:
  void OnDisable() override { m_Tween.Kill(); }

 private:
  void SetColor(Engine::Color i_Color);

  Engine::Ref<Engine::Renderer> m_Renderer;
  Engine::Color m_FallColor{0.55f, 0.55f, 0.6f, 1.0f};
  Engine::Color m_QualifiedColor{0.3f, 0.85f, 0.4f, 1.0f};
  Engine::Tweening::Tween m_Tween;
};

}  // namespace ZR::Game::Objects
