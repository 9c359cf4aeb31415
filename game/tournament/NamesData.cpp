// The pool of display names handed to computer contestants.
#include "game/tournament/NamesData.h"

#include "engine/core/Random.h"

namespace ZR::Game::Data {

// Draws come from a list of free indexes into the names, and a drawn index is erased. An empty
// list is refilled before the draw, so an index cannot repeat between refills.
void NamesData::ClearNames() {
  m_FreeIndexes.clear();
  m_FreeIndexes.reserve(m_Names.size());
  for (size_t i = 0; i < m_Names.size(); ++i) m_FreeIndexes.push_back(static_cast<int>(i));
}

std::string NamesData::GetNewName() {
  if (m_FreeIndexes.empty()) ClearNames();
  // Still empty after a refill means no names are configured.
  if (m_FreeIndexes.empty()) return k_FallbackName;
  const int pick = Engine::Random::Below(static_cast<int>(m_FreeIndexes.size()));
  const int index = m_FreeIndexes[static_cast<size_t>(pick)];
  m_FreeIndexes.erase(m_FreeIndexes.begin() + pick);
  return m_Names[static_cast<size_t>(index)];
}

}  // namespace ZR::Game::Data
