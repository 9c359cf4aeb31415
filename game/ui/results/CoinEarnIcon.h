// One flying coin of a claimed reward: it pops up, hops, shrinks and flies to its parent's
// origin (the coin counter's icon), and credits its coins when it arrives. A game reset destroys
// it in flight, and its coins are then never credited.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace ZR::Game::UI {

class CoinEarnIcon final : public Engine::Component {
 public:
  // The icon's rectangle (added when missing).
  Engine::RectTransform& RootRectTransform() const;

  // Starts the claim flight carrying i_CoinCost coins (game time, settings from the
  // configuration's ClaimAnimationV4) and returns how long it takes in seconds.
  float ClaimV4Animation(int i_CoinCost);
  // Flies straight to the parent's origin over i_Time (OutQuad, real time), then credits.
  void Init(int i_CoinCost, float i_Time);
  // Jumps to a random point within i_RandomPositionRadius, grows from 0 to its scale over
  // i_TimeScale (OutSine), waits i_DelayToMove, flies to the parent's origin over i_TimeMove with
  // i_EaseMove, then credits.
  void Init(int i_CoinCost, float i_TimeScale, float i_DelayToMove, float i_TimeMove,
            float i_RandomPositionRadius, Engine::Tweening::Ease i_EaseMove);

  int CoinCost() const { return m_CoinCost; }
  // True once the coins have been credited (the icon goes at the end of that frame).
  bool HasLanded() const { return m_Landed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Land();
  void KillTweens();

  int m_CoinCost = 0;
  bool m_Landed = false;
  Engine::Tweening::Tween m_TweenMove;
  Engine::Tweening::Sequence m_ScaleAndMove;
  Engine::Tweening::Sequence m_ClaimV3Tweens;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::UI
