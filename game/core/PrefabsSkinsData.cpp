// Skin lookup in the template catalogue.
#include "game/core/PrefabsSkinsData.h"

namespace ZR::Game::Data {

// Scans the catalogue in its stored order, so entry order decides both which template wins a look
// listed twice and which one serves an unknown name. The returned pointer aims into m_Skins and
// dangles once that vector changes.
const SkinTemplateData* PrefabsSkinsData::GetSkin(const std::string& name) const {
  for (const SkinTemplateData& skin : m_Skins) {
    if (skin.IsHaveSkin(name)) return &skin;
  }
  return m_Skins.empty() ? nullptr : &m_Skins.front();
}

std::vector<std::string> PrefabsSkinsData::SkinNames() const {
  std::vector<std::string> names;
  // Repeats are kept: entries offering {A, B} and {B} give A, B, B.
  for (const SkinTemplateData& skin : m_Skins) {
    names.insert(names.end(), skin.SkinNames.begin(), skin.SkinNames.end());
  }
  return names;
}

void DescribeRecord(Engine::RecordSchema<SkinTemplateData>& r) {
  r.Field("Prefab", &SkinTemplateData::Prefab).NonEmpty();
  r.Field("SkinNames", &SkinTemplateData::SkinNames);
}

void DescribeRecord(Engine::RecordSchema<PrefabsSkinsData>& r) {
  r.Field("m_Skins", &PrefabsSkinsData::m_Skins);
}

void DescribeRecord(Engine::RecordSchema<PrefabsData>& r) { r.Field("Skins", &PrefabsData::Skins); }

}  // namespace ZR::Game::Data
