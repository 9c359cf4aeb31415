// The catalogue of character skin templates. Each entry names a template of the prefab library
// and the looks it offers; a look is found in the first template that offers it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Data {

struct SkinTemplateData {
  // The template's name in the prefab library.
  std::string Prefab;
  // The looks the template offers, in its own order.
  std::vector<std::string> SkinNames;

  bool IsHaveSkin(const std::string& name) const {
    return std::find(SkinNames.begin(), SkinNames.end(), name) != SkinNames.end();
  }

  friend void DescribeRecord(Engine::RecordSchema<SkinTemplateData>& r);
};

struct PrefabsSkinsData {
  std::vector<SkinTemplateData> m_Skins;

  // The first template offering that look; else the first template; null when there is none.
  const SkinTemplateData* GetSkin(const std::string& name) const;
  // Every look of every template, in catalogue order.
  std::vector<std::string> SkinNames() const;

  friend void DescribeRecord(Engine::RecordSchema<PrefabsSkinsData>& r);
};

struct PrefabsData {
  PrefabsSkinsData Skins;

  friend void DescribeRecord(Engine::RecordSchema<PrefabsData>& r);
};

}  // namespace ZR::Game::Data
