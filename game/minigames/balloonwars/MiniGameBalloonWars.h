// The balloon war: every contestant of the round in a row, each with a gun, shooting at balloons
// that carry gesture pictures. Prizes of one, two or three balloons drift into three slots over
// the row; a stroke of the player (or an opponent's timer, picking a live balloon's type) makes
// that character shoot every live balloon of the type it has not aimed at yet, and whoever pops a
// prize's last balloon wins the prize's score. The first to reach the target score qualify. An
// intro announcing the target shrinks away before the mini-game says it is ready.
#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/minigames/balloonwars/Balloon.h"
#include "game/minigames/balloonwars/BalloonCharacter.h"
#include "game/minigames/balloonwars/BalloonPrize.h"
#include "game/minigames/base/MiniGameBase.h"

namespace ZR::Game::MiniGames {

class MiniGameBalloonWars final : public MiniGameBase {
 public:
  using Balloon = Objects::Balloon;
  using BalloonCharacter = Objects::BalloonCharacter;
  using BalloonPrize = Objects::BalloonPrize;

  static constexpr int k_SlotCount = 3;

  // When the next prize comes and where the slots are.
  struct PrizeSpawnData {
    // Seconds to the next prize; no prize comes before the level starts.
    float DelayToSpawnNow = 9999.0f;
    float DelayToSpawn = 4.0f;
    // The x distance between slots and the height at which prizes appear.
    float m_Offset = 3.0f;
    float m_SpawnPositionY = 10.0f;
  };

  // The intro: a label whose text holds "{0}" for the target score, shrinking away.
  struct ReadyData {
    Engine::Ref<Engine::Text> Text;
    float DelayToHide = 1.0f;
    float TimeToHide = 0.3f;
    Engine::Tweening::Ease EaseToHide = Engine::Tweening::Ease::InBack;
  };

  struct PrefabsData {
    Engine::Prefab Enemy;   // CharacterEnemy
    Engine::Prefab Player;  // CharacterPlayer
    Engine::Prefab BalloonCharacter;
    Engine::Prefab Prize;
  };

  MiniGameBalloonWars() { m_IsAutoStart = false; }

  // --- wiring by the template builder -------------------------------------------------------
  void SetCharactersParent(Engine::Transform* i_Parent, float i_SpawnOffset) {
    m_CharactersParent = i_Parent;
    m_SpawnOffset = i_SpawnOffset;
  }
  void SetPrizeSpawnData(const PrizeSpawnData& i_Data) { m_PrizeSpawnData = i_Data; }
  void SetReadyData(ReadyData i_Data) { m_ReadyData = std::move(i_Data); }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }

  const std::vector<Engine::Ref<BalloonCharacter>>& BalloonCharacters() const {
    return m_BalloonCharacters;
  }
  const std::vector<Engine::Ref<BalloonPrize>>& Prizes() const { return m_Prizes; }
  const PrizeSpawnData& SpawnData() const { return m_PrizeSpawnData; }
  eType LastPlayerGesture() const { return m_LastPlayerGesture; }
  // The BalloonCharacter of that character; null when it has none.
  BalloonCharacter* BalloonCharacterOf(const CharacterBase* i_Character) const;
  // Whether the intro has shrunk away and the ready event went out.
  bool IsReady() const { return m_IsReady; }

  // Where index i of a row of n stands (world space): centred on the row's parent.
  Engine::Vector3 RowPosition(int i_Index, int i_Count) const;
  // The index of the player's place in a row of n: the one with the smallest world x above 0.
  int PlayerIndex(int i_Count) const;

  // The types of the live balloons of every prize that is switched on, in prize order.
  std::vector<eType> GetGestures() override;
  // Queues an attack for that character: the player's last stroke, or for an opponent a type
  // drawn in proportion to the live balloons of each type.
  void CreateAction(CharacterBase& i_Character) override;
  void ShowTutorialMask() override;
  void HideTutorialMask(float i_Delay) override;
  // The first live balloon of the first switched-on prize that has one; the origin without.
  Engine::Vector3 GetHintPosition() override;
  // The live balloons of that type of every switched-on prize, in prize order.
  std::vector<Balloon*> GetLiveBalloons(eType i_Type) const;

 protected:
  // The row of characters and their BalloonCharacters, then the intro.
  void onStart() override;
  // The first prize comes one interval after the countdown ends.
  void levelStartedCallback() override;
  void inputGestureCallback(eType i_GestureType) override;
  // The prize timer.
  void Update() override;

 private:
  // The first live balloon of the first switched-on prize that has one.
  Balloon* firstActiveBalloon() const;
  void spawnPrize();

  Engine::Ref<Engine::Transform> m_CharactersParent;
  float m_SpawnOffset = 1.5f;
  PrizeSpawnData m_PrizeSpawnData;
  ReadyData m_ReadyData;
  PrefabsData m_Prefabs;
  std::vector<Engine::Ref<BalloonCharacter>> m_BalloonCharacters;
  std::vector<Engine::Ref<BalloonPrize>> m_Prizes;
  std::vector<int> freeSpawnPositions;
  eType m_LastPlayerGesture = eType::None;
  Engine::Tweening::Tween m_ReadyTween;
  bool m_IsReady = false;
};

}  // namespace ZR::Game::MiniGames
