// A contestant's part in the balloon war, beside its character: its score and score label, its
// gun (moved into the character's right hand once the skin exists), and its attacks. An attack
// is a queue of gesture types: the character turns to the first balloon of the oldest type that
// it has not aimed at yet, fires at the "CreateBullet" event of its fire clip, and goes on to the
// next such balloon until none is left. Whoever pops a prize's last balloon scores the prize;
// reaching the target score finishes the character.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterBase.h"
#include "game/core/TweenBaseData.h"
#include "game/gestures/GestureType.h"
#include "game/minigames/balloonwars/Balloon.h"
#include "game/minigames/shared/Pistol.h"

namespace ZR::Game::MiniGames {
class MiniGameBalloonWars;
}

namespace ZR::Game::Objects {

class BalloonPrize;

class BalloonCharacter final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;
  using CharacterBase = Characters::CharacterBase;
  enum class eState { Idle = 0, Attack = 1, Finish = 2 };

  // The turn towards the first target of an attack, and towards each further one.
  struct RotateToBalloonData {
    Data::TweenBaseData First{0.15f, Engine::Tweening::Ease::OutSine, 0.0f};
    Data::TweenBaseData Other{0.1f, Engine::Tweening::Ease::OutSine, 0.0f};
  };
  struct PrefabsData {
    Engine::Prefab Bullet;
  };

  // The character it plays for and the owning mini-game.
  void Init(CharacterBase* i_Character, MiniGames::MiniGameBalloonWars* i_BalloonWars);
  // Queues a gesture type to attack; an idle character starts at once when that type has a
  // balloon it has not aimed at yet.
  void StartAttack(eType i_Type);

  int Score() const { return m_Score; }
  // Also shows the new score on the label.
  void SetScore(int i_Score);
  CharacterBase* Character() const { return m_Character.Get(); }
  eState State() const { return m_State; }
  // The current target; null without one.
  Balloon* AttackBalloon() const { return m_AttackBalloon.Get(); }
  const std::deque<eType>& QueuedGestures() const { return m_Gestures; }
  // Whether every balloon this character has aimed at includes that one.
  bool HasTargeted(const Balloon* i_Balloon) const;
  // The character's clip events: "CreateBullet" fires at the current target while attacking.
  void characterAnimatorEvent(const std::string& i_Name);
  // Whether the clip events and the gun are hooked up to the character's skin.
  bool IsHookedUp() const { return m_AnimatorEventSubscription.IsActive(); }
  Pistol* GetPistol() const { return m_Pistol.Get(); }
  Engine::Text* TextScore() const { return m_TextScore.Get(); }
  Engine::ParticleSystem* VictoryParticles() const { return m_VictoryParticles.Get(); }

  // This character won a prize: the points it gained (its Score is the new total).
  static inline Engine::Event<BalloonCharacter&, int> ScoreListeners;

  // --- wiring by the template builder -------------------------------------------------------
  void SetParts(Engine::Text* i_TextScore, Pistol* i_Pistol,
                Engine::ParticleSystem* i_VictoryParticles) {
    m_TextScore = i_TextScore;
    m_Pistol = i_Pistol;
    m_VictoryParticles = i_VictoryParticles;
  }
  void SetRotateToBalloonData(const RotateToBalloonData& i_Data) { m_RotateToBalloonData = i_Data; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }

 protected:
  // Hears the prizes being won while enabled; hooks up to the skin a few frames after.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine hookUpRoutine();
  // The next target: the first live balloon of the oldest queued type not aimed at before.
  void initNewBalloon();
  void rotateToBalloon(const Data::TweenBaseData& i_Data);
  void fireTrigger();
  void pickupCallback(BalloonPrize& i_Prize, BalloonCharacter* i_Killer);

  Engine::Ref<Engine::Text> m_TextScore;
  Engine::Ref<Pistol> m_Pistol;
  RotateToBalloonData m_RotateToBalloonData;
  Engine::Ref<Engine::ParticleSystem> m_VictoryParticles;
  PrefabsData m_PrefabsData;
  int m_Score = 0;
  Engine::Ref<CharacterBase> m_Character;
  eState m_State = eState::Idle;
  Engine::Ref<MiniGames::MiniGameBalloonWars> m_BalloonWars;
  Engine::Ref<Balloon> m_AttackBalloon;
  std::vector<Engine::Ref<Balloon>> m_IgnoreBalloons;
  std::deque<eType> m_Gestures;
  Engine::Tweening::Tween m_RotationTween;
  Engine::Subscription m_PickupSubscription;
  Engine::Subscription m_AnimatorEventSubscription;
};

}  // namespace ZR::Game::Objects
