// Handing out opponents' names without repetition.
#include "game/core/NamesData.h"

#include "engine/core/Random.h"

namespace ZR::Game::Data {

// Deals names from a pool of unused positions in m_Names. Each draw removes its position, so an
// entry returns only after a refill.
void NamesData::ClearNames() {
  m_FreeIndexes.clear();
  for (int i = 0; i < static_cast<int>(m_Names.size()); ++i) m_FreeIndexes.push_back(i);
}

std::string NamesData::GetNewName() {
  if (m_FreeIndexes.empty()) ClearNames();
  // Still empty after the refill means that no names are configured.
  if (m_FreeIndexes.empty()) return "Name";
  const int pick = Engine::Random::Below(static_cast<int>(m_FreeIndexes.size()));
  const int index = m_FreeIndexes[static_cast<size_t>(pick)];
  m_FreeIndexes.erase(m_FreeIndexes.begin() + pick);
  return m_Names[static_cast<size_t>(index)];
}

void DescribeRecord(Engine::RecordSchema<NamesData>& r) { r.Field("m_Names", &NamesData::m_Names); }

}  // namespace ZR::Game::Data
