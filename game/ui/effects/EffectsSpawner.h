// Rewards a correct gesture with a floating praise text over the screen, in the mini-games where a
// gesture is a stride or a shot (the race and the pistol duel); the duels of spells, the climb and
// the balloon war have their own feedback.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::UI {

class EffectsSpawner final : public Engine::Component {
 public:
  struct PrefabsData {
    Engine::Prefab RewardEffectV4;  // the praise text
  };

  // Whether a correct gesture in that mini-game earns a praise text.
  static bool IsPraised(Data::GameConstants::eMiniGameType i_MiniGame);

  void SetUIParent(Engine::Transform* i_Parent) { m_UIParent = i_Parent; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_Prefabs = std::move(i_Prefabs); }

 protected:
  void OnEnable() override;
  void OnDisable() override { m_GestureResultSubscription.Reset(); }

 private:
  void gestureResultCallback(bool i_IsCorrect);

  Engine::Ref<Engine::Transform> m_UIParent;
  PrefabsData m_Prefabs;
  Engine::Subscription m_GestureResultSubscription;
};

}  // namespace ZR::Game::UI
