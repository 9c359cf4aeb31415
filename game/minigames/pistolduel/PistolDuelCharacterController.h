// One duellist's spot in the pistol duel: where its character stands, its gun (moved into the
// character's hand once the skin exists), its health bar, its lives and the queue of damages its
// next shots carry. The shot leaves the gun at the "CreateBullet" event of the character's shot
// animation.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "game/characters/CharacterBase.h"
#include "game/minigames/pistolduel/HealthBar.h"
#include "game/minigames/shared/Pistol.h"

namespace ZR::Game::MiniGames {
class MiniGamePistolDuel;
}

namespace ZR::Game::Objects {

class PistolDuelCharacterController final : public Engine::Component {
 public:
  using CharacterBase = Characters::CharacterBase;

  int LiveCount() const { return m_LiveCount; }
  int LiveCountStart() const { return m_LiveCountStart; }
  bool IsLive() const { return m_LiveCount > 0; }
  CharacterBase* Character() const { return m_Character.Get(); }
  Pistol* GetPistol() const { return m_Pistol.Get(); }
  HealthBar* GetHealthBar() const { return m_HealthBar.Get(); }
  size_t QueuedBulletPowers() const { return m_BulletPowers.size(); }

  // The character created on this spot, both life counts and the owning duel.
  void Init(CharacterBase* i_Character, int i_LiveCount, MiniGames::MiniGamePistolDuel* i_Duel);
  // Queues the damage of a later shot of this duellist.
  void AddBulletPower(int i_Power);
  // The oldest queued damage, removed; 1 when nothing is queued.
  int GetCurrentBulletPowerAndRemove();
  // A bullet arrived: lives taken, bar shortened, the nearest loose body part pushed, and a fall
  // while no life is left (again for every later bullet).
  void Damage(Engine::Vector3 i_Point, Engine::Vector3 i_Direction, float i_Power, int i_Damage);
  // The character's clip events: "CreateBullet" fires this duellist's shot.
  void characterAnimatorEvent(const std::string& i_Name);
  // Whether the animation events and the gun are hooked up to the character's skin.
  bool IsHookedUp() const { return m_AnimatorEventSubscription.IsActive(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetParts(Pistol* i_Pistol, HealthBar* i_HealthBar) {
    m_Pistol = i_Pistol;
    m_HealthBar = i_HealthBar;
  }

 protected:
  // The bar starts full.
  void Start() override;
  // The hook-up to the skin runs a few frames after the spot is enabled and ends with it.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine hookUpRoutine();

  Engine::Ref<Pistol> m_Pistol;
  Engine::Ref<HealthBar> m_HealthBar;
  Engine::Ref<CharacterBase> m_Character;
  int m_LiveCount = 0;
  int m_LiveCountStart = 0;
  Engine::Ref<MiniGames::MiniGamePistolDuel> m_MiniGamePistolDuel;
  std::deque<int> m_BulletPowers;
  Engine::Subscription m_AnimatorEventSubscription;
};

}  // namespace ZR::Game::Objects
