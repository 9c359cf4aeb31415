// The skin whose looks are sets of scene objects: selecting a look hides every look and shows the
// named one, or the first look when no look has that name, so a body always wears exactly one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/characters/SkinBase.h"

namespace ZR::Game::Characters {

class SkinSimple final : public SkinBase {
 public:
  struct SkinData {
    std::string Name;
    std::vector<Engine::Ref<Engine::GameObject>> Objects;
  };

  // The looks in list order (set by the template builder).
  void AddSkinData(SkinData i_Data) { m_SkinDatas.push_back(std::move(i_Data)); }
  const std::vector<SkinData>& SkinDatas() const { return m_SkinDatas; }
  void SetRootGraphics(Engine::GameObject* i_Root) { m_RootGraphics = i_Root; }
  Engine::GameObject* RootGraphics() const { return m_RootGraphics.Get(); }

  std::vector<std::string> SkinNames() const override;
  void SetSkinName(const std::string& i_Name) override;
  // The look at that place in the list (clamped); nothing without looks.
  void setSkinIndex(int i_Index);

 private:
  std::vector<SkinData> m_SkinDatas;
  Engine::Ref<Engine::GameObject> m_RootGraphics;
};

}  // namespace ZR::Game::Characters
