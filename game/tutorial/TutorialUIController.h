// Lays out the tutorial screen for the mini-game in play whenever the screen opens: the hand
// demonstrates the first gesture the mini-game accepts now, the hints follow the mini-game's hint
// position, the demonstration moves to that mini-game's drawing place, and the hint above the
// drawing shows for the race, the pistol duel and the climb, the one below for the magic duel and
// balloon wars (whose targets sit high on the screen).
#pragma once

#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::UI {

class DrawGestureTutorial;
class TutorialFollowUI;

class TutorialUIController final : public Engine::Component {
 public:
  struct DrawAreaPositionData {
    Data::GameConstants::eMiniGameType MiniGame = Data::GameConstants::eMiniGameType::Running;
    Engine::Vector2 Position;

    friend void DescribeRecord(Engine::RecordSchema<DrawAreaPositionData>& r);
  };

  // Editor-set.
  std::vector<Engine::Ref<TutorialFollowUI>> m_Hints;
  Engine::Ref<Engine::GameObject> m_HintTop;
  Engine::Ref<Engine::GameObject> m_HintBottom;
  Engine::Ref<DrawGestureTutorial> m_DrawGestureTutorial;
  std::vector<DrawAreaPositionData> m_DrawAreaPositionData;

 protected:
  void OnEnable() override;
};

}  // namespace ZR::Game::UI
