// The race on stepping stones: one track per runner side by side, the same number of stones on
// each; drawing the gesture of the player's next stone makes the player stride onto it, opponents
// stride when their timers fire, and the first runners to stand on their last stone qualify.
#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/minigames/running/Road.h"

namespace ZR::Game::MiniGames {

class MiniGameRunning final : public MiniGameBase {
 public:
  struct PrefabsData {
    Engine::Prefab Enemy;   // a computer runner (CharacterEnemy)
    Engine::Prefab Player;  // the player's runner (CharacterPlayer)
    Engine::Prefab Road;    // a track
  };

  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }
  const std::vector<Engine::Ref<Road>>& Roads() const { return m_Roads; }
  // The first track whose runner is the player; null without one.
  Road* PlayerRoad() const;

  // The current stone's gesture of the player's track (one at a time), or nothing.
  std::vector<eType> GetGestures() override;
  // A stride on the character's own track (found by identity) and one more action counted.
  void CreateAction(CharacterBase& i_Character) override;
  void ShowTutorialMask() override;
  void HideTutorialMask(float i_Delay) override;
  // The player's current stone; the origin when there is none.
  Engine::Vector3 GetHintPosition() override;

 protected:
  // The race set-up: one draw of the stone count, then per runner a track and a character.
  void onStart() override;
  void inputGestureCallback(eType i_GestureType) override;

 private:
  Step* currentPlayerStep() const;

  std::vector<Engine::Ref<Road>> m_Roads;
  PrefabsData m_Prefabs;
};

}  // namespace ZR::Game::MiniGames
