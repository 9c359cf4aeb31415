// The pistol duel: the player's character against one opponent, both with the same number of
// lives, under a row of gesture signs, one per life. A stroke that matches unused signs uses them
// and fires one shot taking as many lives as signs it used; the opponent fires on its timer, one
// life a shot. Bullets fly, and only their arrival takes lives; the first duellist without lives
// falls and the other wins.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/minigames/pistolduel/PistolDuelBullet.h"
#include "game/minigames/pistolduel/PistolDuelCharacterController.h"
#include "game/minigames/shared/GestureSign.h"
#include "game/minigames/shared/Pistol.h"

namespace ZR::Game::MiniGames {

class MiniGamePistolDuel final : public MiniGameBase {
 public:
  using GestureSign = Objects::GestureSign;
  using Pistol = Objects::Pistol;
  using PistolDuelBullet = Objects::PistolDuelBullet;
  using PistolDuelCharacterController = Objects::PistolDuelCharacterController;

  // Where the signs hang: a row along the root's forward axis, centred on it.
  struct GestureSpawnData {
    Engine::Ref<Engine::Transform> Root;
    float Scale = 1.0f;
    float m_DeltaPosition = 1.0f;
  };

  struct PrefabsData {
    Engine::Prefab Player;  // the player's duellist (CharacterPlayer)
    Engine::Prefab Enemy;   // the opponent (CharacterEnemy)
    Engine::Prefab GestureSign;
    Engine::Prefab PistolDuelBullet;
  };

  // --- wiring by the template builder -------------------------------------------------------
  // Spot 0 is the player's, spot 1 the opponent's.
  void SetSpots(PistolDuelCharacterController* i_Player, PistolDuelCharacterController* i_Enemy) {
    m_PistolDuelCharacterController = {i_Player, i_Enemy};
  }
  void SetGestureSpawnData(GestureSpawnData i_Data) { m_GestureSpawnData = std::move(i_Data); }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }
  void SetHintTutorialOffset(Engine::Vector3 i_Offset) { m_HintTutorialOffset = i_Offset; }

  const std::vector<Engine::Ref<GestureSign>>& Gestures() const { return m_Gestures; }
  PistolDuelCharacterController* Spot(size_t i_Index) const {
    return i_Index < m_PistolDuelCharacterController.size()
               ? m_PistolDuelCharacterController[i_Index].Get()
               : nullptr;
  }
  // Whether the end routine has started (the duel is decided).
  bool IsGameOver() const { return m_IsGameOver; }

  // The types of the unused signs, in sign order.
  std::vector<eType> GetGestures() override;
  // A shoot animation and one more action; the shot itself leaves at the animation's event.
  void CreateAction(CharacterBase& i_Character) override;
  void ShowTutorialMask() override;
  void HideTutorialMask(float i_Delay) override;
  // The first unused sign plus the hint offset; the origin when every sign is used.
  Engine::Vector3 GetHintPosition() override;

  // A shot of that spot's duellist from that gun at the other spot.
  void CreateBullet(Pistol* i_Pistol, PistolDuelCharacterController& i_Shooter);
  // A bullet arrived: its damage (none once either duellist has fallen), and the end when it
  // took the victim's last life.
  void checkAndDamage(PistolDuelBullet& i_Bullet);
  // The spot whose character is the player's; null without one.
  PistolDuelCharacterController* getPlayerPistolDuel() const;

  // Where sign k of n lies along the row (world space).
  Engine::Vector3 SignPosition(int i_Index, int i_Count) const;

  // A duellist fired (after its bullet left the gun), a bullet took lives (damage, the victim's
  // lives left) and the duel was decided (the winner's spot).
  static inline Engine::Event<PistolDuelCharacterController&> ShotListeners;
  static inline Engine::Event<PistolDuelCharacterController&, int> HitListeners;
  static inline Engine::Event<PistolDuelCharacterController&> WinListeners;

 protected:
  // The duel's set-up: two characters, their lives and the row of signs.
  void onStart() override;
  // The signs grow in.
  void levelStartedCallback() override;
  void inputGestureCallback(eType i_GestureType) override;

 private:
  Engine::Routine setGameOverCoroutine();

  std::vector<Engine::Ref<GestureSign>> m_Gestures;
  std::array<Engine::Ref<PistolDuelCharacterController>, 2> m_PistolDuelCharacterController;
  GestureSpawnData m_GestureSpawnData;
  PrefabsData m_Prefabs;
  Engine::Vector3 m_HintTutorialOffset;
  bool m_IsGameOver = false;
};

}  // namespace ZR::Game::MiniGames
