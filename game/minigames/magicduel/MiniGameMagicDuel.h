// The magic duel: the player's character and one opponent each cast a beam at the other, and the
// beams meet at one point between them. One gesture sign floats over the arena; every time the
// player draws it, it is used up, a sign with another gesture replaces it and the player scores a
// hit, while every tick of the opponent's timer scores a hit for the opponent. The meeting point
// slides towards whoever is behind, in proportion to the difference in hits, and as soon as one
// duellist leads by WinCount hits its beam pushes through and the other falls.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/minigames/magicduel/MagicCharacterData.h"
#include "game/minigames/magicduel/MagicDuelLaser.h"
#include "game/minigames/shared/GestureSign.h"

namespace ZR::Game::MiniGames {

class MiniGameMagicDuel final : public MiniGameBase {
 public:
  using GestureSign = Objects::GestureSign;
  using MagicDuelLaser = Objects::MagicDuelLaser;
  using MagicCharacterData = Objects::MagicCharacterData;

  // Where every sign appears: the root's position and rotation, under the root, at this scale.
  struct GestureSpawnData {
    Engine::Ref<Engine::Transform> Root;
    float Scale = 1.0f;
  };

  struct PrefabsData {
    Engine::Prefab Player;  // the player's duellist (CharacterPlayer)
    Engine::Prefab Enemy;   // the opponent (CharacterEnemy)
    Engine::Prefab GestureSign;
  };

  // --- wiring by the template builder -------------------------------------------------------
  // Entry 0 is the player's, entry 1 the opponent's: where each stands, and its beam.
  void SetDuellists(Engine::Transform* i_PlayerPosition, MagicDuelLaser* i_PlayerLaser,
                    Engine::Transform* i_EnemyPosition, MagicDuelLaser* i_EnemyLaser) {
    m_Positions = {i_PlayerPosition, i_EnemyPosition};
    m_MagicCharacterDatas[0].MagicDuelLaser = i_PlayerLaser;
    m_MagicCharacterDatas[1].MagicDuelLaser = i_EnemyLaser;
  }
  void SetDelayToStartLaser(float i_Delay) { m_DelayToStartLaser = i_Delay; }
  void SetGestureSpawnData(GestureSpawnData i_Data) { m_GestureSpawnData = std::move(i_Data); }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }
  void SetHintTutorialOffset(Engine::Vector3 i_Offset) { m_HintTutorialOffset = i_Offset; }
  // The blast where the loser stands when the duel is decided (optional).
  void SetGameOverExplosion(Engine::ParticleSystem* i_Explosion) {
    m_GameOverExplosion = i_Explosion;
  }

  const MagicCharacterData& Duellist(size_t i_Index) const {
    return m_MagicCharacterDatas[i_Index < m_MagicCharacterDatas.size() ? i_Index : 0];
  }
  // The sign the player must draw now; null before the level starts and once the duel is decided.
  GestureSign* CurrentGesture() const { return m_CurrentGesture.Get(); }
  // Every sign this duel has shown, the used ones hidden, in the order they came.
  const std::vector<Engine::Ref<GestureSign>>& Signs() const { return m_Signs; }
  bool IsGame() const { return m_IsGame; }
  Engine::ParticleSystem* GameOverExplosion() const { return m_GameOverExplosion.Get(); }
  // Hits of the player minus hits of the opponent.
  int Lead() const;
  // Where the beams meet at that lead: on the line between the beams' world x, a WinCount-th of
  // the half-distance towards the opponent for every hit the player leads by.
  float MeetingX(int i_Lead) const;

  // The current sign's gesture, or none without a sign.
  std::vector<eType> GetGestures() override;
  // One hit for that character; nothing once the duel is decided.
  void CreateAction(CharacterBase& i_Character) override;
  void ShowTutorialMask() override;
  void HideTutorialMask(float i_Delay) override;
  // The current sign plus the hint offset; the origin without a sign.
  Engine::Vector3 GetHintPosition() override;

  // The beams came on (cast), both reached the middle after it (met), a hit was scored (the
  // duel's counts and Lead() already count it; by whom) and the duel was decided (the winner).
  static inline Engine::Event<MiniGameMagicDuel&> CastListeners;
  static inline Engine::Event<MiniGameMagicDuel&> BeamsMetListeners;
  static inline Engine::Event<MiniGameMagicDuel&, const MagicCharacterData&> HitListeners;
  static inline Engine::Event<const MagicCharacterData&> WinListeners;

 protected:
  // Two characters on their positions, then the beams after their delay.
  void onStart() override;
  // The first sign, when the start countdown ends.
  void levelStartedCallback() override;
  void inputGestureCallback(eType i_GestureType) override;

 private:
  void createNewGesture();
  Engine::Routine startLaserCoroutine(float i_Delay);
  Engine::Routine setGameOverCoroutine();
  // Both beams towards the meeting point at world x.
  void sendBeamsTo(float i_X);

  Engine::Ref<GestureSign> m_CurrentGesture;
  std::vector<Engine::Ref<GestureSign>> m_Signs;
  std::array<Engine::Ref<Engine::Transform>, 2> m_Positions;
  std::array<MagicCharacterData, 2> m_MagicCharacterDatas;
  float m_DelayToStartLaser = 0.0f;
  GestureSpawnData m_GestureSpawnData;
  PrefabsData m_Prefabs;
  bool m_IsGame = true;
  Engine::Vector3 m_HintTutorialOffset;
  Engine::Ref<Engine::ParticleSystem> m_GameOverExplosion;
};

}  // namespace ZR::Game::MiniGames
