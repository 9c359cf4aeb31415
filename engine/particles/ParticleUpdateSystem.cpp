// The per-frame particle pass. A step runs no game code (no callbacks), so nothing can enable,
// disable or destroy a system while the pass walks the list.
#include "engine/particles/ParticleUpdateSystem.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace Engine {

void ParticleUpdateSystem::Register(ParticleSystem* system) {
  if (std::find(m_Systems.begin(), m_Systems.end(), system) == m_Systems.end()) {
    m_Systems.push_back(system);
  }
}

void ParticleUpdateSystem::Unregister(ParticleSystem* system) {
  m_Systems.erase(std::remove(m_Systems.begin(), m_Systems.end(), system), m_Systems.end());
}

void ParticleUpdateSystem::OnAfterRoutines() {
  for (ParticleSystem* system : m_Systems) system->StepWithFrame();
}

}  // namespace Engine
