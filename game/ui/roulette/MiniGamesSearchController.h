// The mini-game roulette: when the roulette screen opens, a fresh strip of mini-game icons is
// built with the drawn mini-game first and random decoys after it, slid through the window from
// its last icon back to the first, settled, and its completion announced. The draw happened
// before; the roulette only shows it.
#pragma once

#include <vector>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/core/GameConstants.h"
#include "game/tournament/GameCycleManager.h"

namespace Engine {
class RectTransform;
}

namespace ZR::Game::UI {

class MiniGamesSearchController final : public Engine::Component {
 public:
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  struct MoveData {
    // The strip position the main run reaches (past 0 for an overshoot before the settle).
    float BasicPosition = 0.0f;
    Engine::Tweening::Ease EaseBasic = Engine::Tweening::Ease::OutQuad;
    float TimeBack = 0.0f;
    Engine::Tweening::Ease EaseBack = Engine::Tweening::Ease::OutQuad;

    friend void DescribeRecord(Engine::RecordSchema<MoveData>& r);
  };

  struct PrefabsData {
    // Builds one icon: an object with a MiniGameIcon and a rectangle.
    Engine::Prefab MiniGameIcon;
  };

  // Raised once the strip has settled on the drawn mini-game and paused on it.
  static inline Engine::Event<>& AnimationCompletedListeners =
      Managers::GameCycleManager::SearchAnimationCompletedListeners;

  // Editor-set.
  Engine::Ref<Engine::RectTransform> m_Root;
  float m_FirstDelay = 0.0f;  // game seconds
  float m_LastDelay = 0.0f;   // game seconds
  float m_Velocity = 0.0f;    // UI units per second
  MoveData m_MoveData;
  PrefabsData m_PrefabsData;

  // How many icons a strip holds: enough for the nominal speed over the run, at least 2.
  static int IconCount(float i_Velocity, float i_RunSeconds, float i_Spacing);
  // The types shown by the icons of a strip: the drawn one first, then decoys drawn from a pool
  // of the configured mini-games (refilled when empty), never the previous icon's type; Running
  // where nothing is left to draw.
  static std::vector<eMiniGameType> StripTypes(int i_Count, eMiniGameType i_Drawn,
                                               const std::vector<eMiniGameType>& i_MiniGames);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine searchRoutine();
  void removeIcons();
  void buildStrip(Engine::RectTransform& i_Strip, float i_RunSeconds);

  Engine::Tweening::Sequence m_Sequence;
};

}  // namespace ZR::Game::UI
