// The box's colour blend on its renderer's own material (other podiums share the template's).
#include "game/tournament/lobby/PodiumBox.h"

#include <functional>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"

namespace ZR::Game::Objects {

// Blends from the colour the material has now to the requested one, killing the earlier tween
// first because two running together would both write the same colour.
void PodiumBox::SetColor(Engine::Color i_Color) {
  m_Tween.Kill();
  Engine::Renderer* renderer = m_Renderer.Get();
  if (renderer == nullptr) return;
  // The tween may outlive the renderer, so its callbacks test this reference before touching the
  // material.
  const Engine::Ref<Engine::Renderer> ref(*renderer);
  m_Tween = Engine::Tweening::TweenSystem::Of(world()).To(
      std::function<Engine::Color()>(
          [ref] { return ref ? ref->material()->color() : Engine::Color::clear(); }),
      std::function<void(Engine::Color)>([ref](Engine::Color c) {
        if (ref) ref->material()->SetColor(c);
      }),
      i_Color, k_ColorTime);
  m_Tween.SetEase(Engine::Tweening::Ease::Linear).SetTarget(renderer, [ref] {
    return static_cast<bool>(ref);
  });
}

}  // namespace ZR::Game::Objects
