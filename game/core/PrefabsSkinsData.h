// The catalogue of character skin templates. Each entry names a template of the prefab library
// and the looks it offers; a look is found in the first template that offers it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ZR::Game::Data {

struct SkinTemplateData {
  // The template's name in the prefab library.
  std::string Prefab;
  // The looks the template offers, in its own order.
  std::vector<std::string> SkinNames;

  bool IsHaveSkin(const std::string& name) const {
    return std::find(SkinNames.begin(), SkinNames.end(), name) != SkinNames.end();
  }

  template <class V>
  void Visit(V& v) {
    v("Prefab", Prefab);
    v("SkinNames", SkinNames);
    v.Check(!Prefab.empty(), "Prefab", "a skin template needs the name of its prefab");
  }
};

struct PrefabsSkinsData {
  std::vector<SkinTemplateData> m_Skins;

  // The first template offering that look; else the first template; null when there is none.
  const SkinTemplateData* GetSkin(const std::string& name) const;
  // Every look of every template, in catalogue order.
  std::vector<std::string> SkinNames() const;

  template <class V>
  void Visit(V& v) {
    v("m_Skins", m_Skins);
  }
};

struct PrefabsData {
  PrefabsSkinsData Skins;

  template <class V>
  void Visit(V& v) {
    v("Skins", Skins);
  }
};

}  // namespace ZR::Game::Data
