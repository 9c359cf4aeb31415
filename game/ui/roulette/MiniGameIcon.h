// One icon of the roulette strip: a picture per mini-game, of which the one of the icon's type
// is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GameConstants.h"

namespace Engine {
class RectTransform;
}

namespace ZR::Game::UI {

class MiniGameIcon final : public Engine::Component {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  struct IconData {
    eMiniGameType MiniGameType = eMiniGameType::Running;
    Engine::Ref<Engine::GameObject> Picture;
  };

  // Editor-set.
  Engine::Ref<Engine::RectTransform> Self;
  std::vector<IconData> m_IconsData;

  // The type of the first entry whose picture is shown; Running when none is.
  eMiniGameType MiniGameType() const;
  // Shows the pictures of that type and hides every other.
  void SetMiniGameType(eMiniGameType i_Type);
};

}  // namespace ZR::Game::UI
