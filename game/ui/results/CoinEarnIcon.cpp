// The flying coin's tweens and its credit on arrival.
#include "game/ui/results/CoinEarnIcon.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/managers/CoinManager.h"

namespace ZR::Game::UI {

namespace Tw = Engine::Tweening;

// Flies a coin to its parent's origin along one of three tween paths, and all of them end in Land,
// which adds the carried coins to CoinManager. Starting a path stores the amount and kills the
// tweens of an earlier one, so a single flight is left to do the crediting. The completion
// callbacks hold a Ref and do nothing once the icon is gone. A reset or destruction kills the
// tweens before they complete, so Land doesn't run for that flight.
Engine::RectTransform& CoinEarnIcon::RootRectTransform() const {
  return Engine::RectTransform::Ensure(gameObject());
}

void CoinEarnIcon::OnEnable() {
  Engine::Ref<CoinEarnIcon> self(this);
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (CoinEarnIcon* icon = self.Get()) {
      // Gone before it lands: its coins are not credited.
      icon->KillTweens();
      icon->world().Destroy(&icon->gameObject());
    }
  });
}

void CoinEarnIcon::OnDisable() { m_ResetSubscription.Reset(); }

// Also covers an icon destroyed from elsewhere, for instance together with its parent.
void CoinEarnIcon::OnDestroy() { KillTweens(); }

void CoinEarnIcon::KillTweens() {
  m_TweenMove.Kill();
  m_ScaleAndMove.Kill();
  m_ClaimV3Tweens.Kill();
}

void CoinEarnIcon::Land() {
  // Credits once, however often it is called. The flag is raised before AddCoin, so code run by
  // that call already sees the icon as landed.
  if (m_Landed) return;
  m_Landed = true;
  Managers::CoinManager::Instance().AddCoin(m_CoinCost);
  world().Destroy(&gameObject());
}

float CoinEarnIcon::ClaimV4Animation(int i_CoinCost) {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const Data::ClaimAnimationV4Data anim =
      config ? config->Settings.ClaimAnimationV4 : Data::ClaimAnimationV4Data{};

  m_CoinCost = i_CoinCost;
  Engine::Transform& t = transform();
  Engine::RectTransform& rect = RootRectTransform();
  t.SetLocalRotation(Engine::Quaternion::identity());
  // Only the depth is flattened, to lie in the parent's plane; x and y keep the spawn place. The
  // zero scale below is what the first tween grows from.
  const Engine::Vector3 local = t.localPosition();
  t.SetLocalPosition({local.x, local.y, 0.0f});
  t.SetLocalScale(Engine::Vector3::zero());

  // The flight ends at anchored position (0, 0), so the length of the raised position is the
  // distance left after the hop. From (300, -450) with MoveUp 50 the hop ends at (300, -400),
  // which is 500 away; at speed 1000 the flight takes 0.5 seconds.
  const Engine::Vector2 raised = rect.anchoredPosition() + Engine::Vector2{0.0f, anim.MoveUp};
  const float distance = raised.magnitude();
  // The configuration refuses a speed of 0; a hand-made one still lands at once.
  const float flight = anim.VelocityToEarn > 0.0f ? distance / anim.VelocityToEarn : 0.0f;

  KillTweens();
  Engine::Ref<CoinEarnIcon> self(this);
  m_ClaimV3Tweens = Tw::TweenSystem::Of(world()).CreateSequence();
  m_ClaimV3Tweens
      .Append(Tw::ScaleTo(t, anim.ScaleStart, anim.TimeScaleStart).SetEase(anim.EaseScaleStart))
      .Append(Tw::AnchorPos(rect, raised, anim.MoveUpTime).SetEase(anim.EaseMoveUp))
      .Append(Tw::ScaleTo(t, anim.ScaleMin, anim.TimeScaleMin).SetEase(anim.EaseScaleMin))
      .Append(Tw::AnchorPos(rect, Engine::Vector2{0.0f, 0.0f}, flight).SetEase(Tw::Ease::OutSine));
  m_ClaimV3Tweens.SetTarget(&t, [self] { return static_cast<bool>(self); }).OnComplete([self] {
    if (CoinEarnIcon* icon = self.Get()) icon->Land();
  });
  // The sum of the four appended steps, which run one after the other. ClaimPanel times its
  // completion by it, so a step added to or removed from the sequence must change this sum too. A
  // flight of 0.5 with steps of 0.2, 0.3 and 0.1 gives 1.1 seconds.
  return flight + anim.TimeScaleStart + anim.MoveUpTime + anim.TimeScaleMin;
}

void CoinEarnIcon::Init(int i_CoinCost, float i_Time) {
  m_CoinCost = i_CoinCost;
  KillTweens();
  Engine::Ref<CoinEarnIcon> self(this);
  // SetUpdate(true) puts the tween on real time, so this flight goes on even while game time
  // stands still.
  m_TweenMove = Tw::AnchorPos(RootRectTransform(), Engine::Vector2{0.0f, 0.0f}, i_Time)
                    .SetEase(Tw::Ease::OutQuad)
                    .SetUpdate(true)
                    .OnComplete([self] {
                      if (CoinEarnIcon* icon = self.Get()) icon->Land();
                    });
}

void CoinEarnIcon::Init(int i_CoinCost, float i_TimeScale, float i_DelayToMove, float i_TimeMove,
                        float i_RandomPositionRadius, Engine::Tweening::Ease i_EaseMove) {
  m_CoinCost = i_CoinCost;
  KillTweens();
  Engine::Transform& t = transform();
  Engine::RectTransform& rect = RootRectTransform();
  // Angle and radius are drawn separately, so the points gather towards the middle: about half
  // fall within half the radius, which is only a quarter of the area. An angle of a quarter turn
  // with radius 40 shifts the icon by (0, 40).
  const float angle = Engine::Random::RangeInclusive(0.0f, 2.0f * std::numbers::pi_v<float>);
  const float radius = Engine::Random::RangeInclusive(0.0f, i_RandomPositionRadius);
  rect.SetAnchoredPosition(rect.anchoredPosition() +
                           Engine::Vector2{std::cos(angle) * radius, std::sin(angle) * radius});
  // Read before the scale is zeroed, because it is the size the first tween grows back to; read
  // afterwards, it would be zero and the icon would stay invisible.
  const Engine::Vector3 scale = t.localScale();
  t.SetLocalScale(Engine::Vector3::zero());

  Engine::Ref<CoinEarnIcon> self(this);
  m_ScaleAndMove = Tw::TweenSystem::Of(world()).CreateSequence();
  m_ScaleAndMove.Append(Tw::ScaleTo(t, scale, i_TimeScale).SetEase(Tw::Ease::OutSine))
      .AppendInterval(i_DelayToMove)
      .Append(Tw::AnchorPos(rect, Engine::Vector2{0.0f, 0.0f}, i_TimeMove).SetEase(i_EaseMove));
  m_ScaleAndMove.SetTarget(&t, [self] { return static_cast<bool>(self); }).OnComplete([self] {
    if (CoinEarnIcon* icon = self.Get()) icon->Land();
  });
}

}  // namespace ZR::Game::UI
