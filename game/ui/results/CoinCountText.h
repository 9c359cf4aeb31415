// The HUD coin counter: shows the stored coin total, pulses when coins are added and lets a small
// icon pop over its coin, at most one pop per short interval however fast the coins arrive.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/results/ResultsScreensData.h"

namespace ZR::Game::UI {

class CoinCountText final : public Engine::Component {
 public:
  struct IconAnimationData {
    // The pop template and where pops appear (as its children, at its place).
    Engine::Prefab Prefab;
    Engine::Ref<Engine::Transform> Parent;
    // Pops less than this many seconds apart are dropped (equal counts as too close).
    float MaxTimeSpawn = 0.075f;
    // Game time of the last pop; the first pop is never held back.
    float LastTimeAnimation = -std::numeric_limits<float>::infinity();
  };

  // Editor-set: the text (taken from this object when not set), the pulse and the pops.
  Engine::Ref<Engine::Text> m_CoinText;
  CoinTextAnimationData m_Animation;
  IconAnimationData m_IconAnimationData;

  // Shows the stored total, without any animation.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void coinPickUpCallback(int i_Total, int i_Added);
  void ShowTotal(int i_Total);
  void Pulse();
  void PopIcon();

  Engine::Tweening::Sequence m_AnimationSequence;
  Engine::Subscription m_PickUpSubscription;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::UI
