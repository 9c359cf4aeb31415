// Look switching by scene objects.
#include "game/characters/SkinSimple.h"

#include <algorithm>

namespace ZR::Game::Characters {

namespace {

// Keeps each look as a list of scene objects and switches looks by activating and deactivating
// them. Choosing by index goes through choosing by name, so both work on the same list and do
// nothing while it is empty.
void Show(const SkinSimple::SkinData& look, bool visible) {
  for (const auto& object : look.Objects) {
    if (object) object->SetActive(visible);
  }
}

}  // namespace

std::vector<std::string> SkinSimple::SkinNames() const {
  std::vector<std::string> names;
  names.reserve(m_SkinDatas.size());
  for (const SkinData& look : m_SkinDatas) names.push_back(look.Name);
  return names;
}

void SkinSimple::SetSkinName(const std::string& i_Name) {
  if (m_SkinDatas.empty()) return;
  // Hide everything before showing the choice: an object shared by two looks would end up hidden
  // if the other look were hidden last.
  for (const SkinData& look : m_SkinDatas) Show(look, false);
  auto chosen = std::find_if(m_SkinDatas.begin(), m_SkinDatas.end(),
                             [&i_Name](const SkinData& look) { return look.Name == i_Name; });
  Show(chosen != m_SkinDatas.end() ? *chosen : m_SkinDatas.front(), true);
}

void SkinSimple::setSkinIndex(int i_Index) {
  if (m_SkinDatas.empty()) return;
  // The empty check above keeps this from being -1, an invalid upper bound for clamp. With three
  // looks, index -1 gives the first and 7 the third.
  const int last = static_cast<int>(m_SkinDatas.size()) - 1;
  SetSkinName(m_SkinDatas[static_cast<size_t>(std::clamp(i_Index, 0, last))].Name);
}

}  // namespace ZR::Game::Characters
