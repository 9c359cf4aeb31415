// The climbing race: every contestant of the round climbs its own lane of hooks up a wall.
// Drawing the gesture on the player's next hook (or the universal one) climbs one hook; the
// opponents climb one hook whenever their timers fire. Whoever pulls itself over the top is
// reported as finished, and the first finishers qualify; once every qualifying place is taken the
// climbers still on the wall drop off.
#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/minigames/climbing/ClimbFinish.h"
#include "game/minigames/climbing/ClimbRoad.h"

namespace ZR::Game::MiniGames {

class MiniGameClimbing final : public MiniGameBase {
 public:
  using ClimbRoad = Objects::ClimbRoad;
  using ClimbFinish = Objects::ClimbFinish;

  // The wall's geometry.
  struct ClimbLevelData {
    Engine::Ref<Engine::Transform> Ground;
    Engine::Ref<Engine::Transform> Wall;
    // Sideways distance between two lanes, and the floor's extra width on each side.
    float DeltaCharacter = 2.0f;
    float GroundOffset = 1.5f;
  };

  struct PrefabsData {
    Engine::Prefab Enemy;   // a computer climber (CharacterEnemy)
    Engine::Prefab Player;  // the player's climber (CharacterPlayer)
    Engine::Prefab ClimbRoad;
  };

  // Fewer hooks than this leave no climb step, and a round nobody could finish.
  static constexpr int k_MinHookCount = 3;

  // --- wiring by the template builder -------------------------------------------------------
  void SetLevelData(ClimbLevelData i_Data) { m_LevelData = std::move(i_Data); }
  void SetClimbFinish(ClimbFinish* i_Finish) { m_ClimbFinish = i_Finish; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }

  const std::vector<Engine::Ref<ClimbRoad>>& Roads() const { return m_Roads; }
  const ClimbLevelData& LevelData() const { return m_LevelData; }
  ClimbFinish* GetClimbFinish() const { return m_ClimbFinish.Get(); }
  // The first road whose climber is the player; null without one.
  ClimbRoad* PlayerRoad() const;

  // The gesture of the player's next hook (Universal after the top); nothing without a player.
  std::vector<eType> GetGestures() override;
  // One climb step on the character's own road (found by identity). Climbing counts no actions.
  void CreateAction(CharacterBase& i_Character) override;
  void ShowTutorialMask() override;
  void HideTutorialMask(float i_Delay) override;
  // The sign of the player's next hook; the origin when there is none.
  Engine::Vector3 GetHintPosition() override;

 protected:
  // The set-up: one hook-count draw, then per climber a character and its road; the floor, wall
  // and finish sized to them.
  void onStart() override;
  void onEnable() override;
  void onDisable() override { m_FinishedSubscription.Reset(); }
  void inputGestureCallback(eType i_GestureType) override;

 private:
  // Every qualifying place is taken: the climbers still on the wall drop off.
  void finishedCountUpdatedCallback(int i_Finished, int i_Qualified);

  ClimbLevelData m_LevelData;
  Engine::Ref<ClimbFinish> m_ClimbFinish;
  PrefabsData m_Prefabs;
  std::vector<Engine::Ref<ClimbRoad>> m_Roads;
  Engine::Subscription m_FinishedSubscription;
};

}  // namespace ZR::Game::MiniGames
