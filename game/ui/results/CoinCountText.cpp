// The coin counter's refreshes, pulse and icon pops.
#include "game/ui/results/CoinCountText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameManagerBase.h"
#include "game/managers/CoinManager.h"

namespace ZR::Game::UI {

namespace Tw = Engine::Tweening;

// Keeps a label in step with the total held by CoinManager: enabling reads it and subscribes, a
// pick-up brings the new total, and a game reset reads it again. Disabling drops both
// subscriptions, so the refresh on enable also catches up with coins added meanwhile. A positive
// addition goes on to the pulse, which restarts on each pick-up, and to the icon pop, which is
// dropped when it comes too soon.
void CoinCountText::OnEnable() {
  if (!m_CoinText) m_CoinText = GetComponent<Engine::Text>();
  Refresh();
  Engine::Ref<CoinCountText> self(this);
  m_PickUpSubscription = Managers::CoinManager::Instance().CoinPickUpListeners.Subscribe(
      [self](int i_Total, int i_Added) {
        if (CoinCountText* text = self.Get()) text->coinPickUpCallback(i_Total, i_Added);
      });
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (CoinCountText* text = self.Get()) text->Refresh();
  });
}

void CoinCountText::OnDisable() {
  m_PickUpSubscription.Reset();
  m_ResetSubscription.Reset();
}

void CoinCountText::Refresh() { ShowTotal(Managers::CoinManager::Instance().CoinCount()); }

void CoinCountText::ShowTotal(int i_Total) {
  if (Engine::Text* text = m_CoinText.Get()) text->SetText(std::to_string(i_Total));
}

void CoinCountText::coinPickUpCallback(int i_Total, int i_Added) {
  ShowTotal(i_Total);
  if (i_Added <= 0) return;
  if (m_Animation.Time > 0.0f) Pulse();
  PopIcon();
}

void CoinCountText::Pulse() {
  Engine::Transform& t = transform();
  // A pulse still running would write the same scale as the new one, so it is stopped first. The
  // new pulse starts from whatever scale was reached and still ends at 1, so quick pick-ups don't
  // leave the counter enlarged.
  Tw::Kill(t);
  m_AnimationSequence.Kill();
  Engine::Ref<CoinCountText> self(this);
  m_AnimationSequence = Tw::TweenSystem::Of(world()).CreateSequence();
  // Out and back take the configured time each: 0.1 makes a pulse of 0.2 seconds.
  m_AnimationSequence.Append(Tw::ScaleTo(t, m_Animation.Scale, m_Animation.Time))
      .Append(Tw::ScaleTo(t, 1.0f, m_Animation.Time));
  m_AnimationSequence.SetTarget(&t, [self] { return static_cast<bool>(self); });
}

void CoinCountText::PopIcon() {
  IconAnimationData& pop = m_IconAnimationData;
  Engine::Transform* parent = pop.Parent.Get();
  if (!pop.Prefab || parent == nullptr) return;
  const float now = Engine::Time::time();
  if (!(now - pop.LastTimeAnimation > pop.MaxTimeSpawn)) return;
  // Stamped only for a pop that passes, so dropped ones don't prolong the wait. With an interval
  // of 0.075 and a pop at 2.00, a pick-up at 2.05 is dropped and one at 2.08 pops.
  pop.LastTimeAnimation = now;
  world().Instantiate(pop.Prefab, &parent->gameObject(), parent->position(), parent->rotation());
}

}  // namespace ZR::Game::UI
