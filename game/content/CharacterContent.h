// The contestants' templates as the game ships them: the simple skin (a low-poly body of
// primitives with one coloured set of parts per look, an animator, a three-muscle puppet and two
// jumping feet) registered in the template library under its catalogue name, and the player's and
// the opponents' character templates that wear it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "game/characters/OpponentPace.h"
#include "game/characters/SkinLooksData.h"

namespace Engine {
class Assets;
}

namespace ZR::Game::Content {

class CharacterContent final {
 public:
  // The catalogue's name of the simple skin template.
  static constexpr const char* kSkinTemplateName = "SkinSimple";

  // Everything the templates read from the asset folder.
  struct Sources {
    Characters::SkinLooksData Looks;
    Characters::CharacterEnemyTemplateData Opponent;
    std::shared_ptr<const Engine::AnimatorController> Controller;

    // Throws Engine::AssetError naming the file and the field of any bad value.
    static Sources Load(const Engine::Assets& i_Assets);
  };

  explicit CharacterContent(Sources i_Sources);

  // The simple skin under the given template name, with the named looks (every look of the
  // skins file when none are named). The skin catalogue decides how looks are grouped into
  // templates: a template with one look builds a sixth of the parts of one with all twelve.
  Engine::Prefab SkinTemplate(const std::string& i_Name = kSkinTemplateName,
                              std::vector<std::string> i_Looks = {}) const;
  Engine::Prefab PlayerTemplate() const;
  Engine::Prefab EnemyTemplate() const;

 private:
  std::shared_ptr<const Sources> m_Sources;
};

}  // namespace ZR::Game::Content
