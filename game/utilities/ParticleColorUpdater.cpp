// Tinting particle systems.
#include "game/utilities/ParticleColorUpdater.h"

namespace ZR::Game::Objects {

void ParticleColorUpdater::SetColor(Engine::Color i_Color) {
  for (const Engine::Ref<Engine::ParticleSystem>& ref : m_Particles) {
    Engine::ParticleSystem* system = ref.Get();
    if (system == nullptr) continue;
    // A reference, so the assignment below writes into the system's own settings; its alpha is
    // read before the colour is replaced.
    Engine::Color& start = system->settings().startColor;
    start = {i_Color.r, i_Color.g, i_Color.b, start.a};
  }
}

}  // namespace ZR::Game::Objects
