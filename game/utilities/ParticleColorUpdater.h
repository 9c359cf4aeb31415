// Tints a group of particle systems at once (an effect in the winner's colour): each keeps its
// own start alpha and takes the colour's red, green and blue.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

namespace ZR::Game::Objects {

class ParticleColorUpdater final : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;

  // Particles spawned from now on take the colour; those already out keep theirs.
  void SetColor(Engine::Color i_Color);
};

}  // namespace ZR::Game::Objects
