// A claim button of the level-complete screen: its label, and the coins it sends flying from the
// button to the coin counter when a claim is made on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class CoinEarnIcon;

class ClaimPanel final : public Engine::Component {
 public:
  using EarnAnimationCompleted = std::function<void()>;

  // Editor-set: the flying-coin template (its root carries a CoinEarnIcon), where icons appear,
  // the icons' parent and destination (the coin counter's icon), and the button's label.
  Engine::Prefab m_CoinEarnPrefab;
  Engine::Ref<Engine::Transform> m_SpawnPosition;
  Engine::Ref<Engine::Transform> m_CoinEarnTargetPosition;
  Engine::Ref<Engine::Text> m_Text;

  // The label's text; empty when there is no label.
  std::string Text() const;
  void SetText(const std::string& i_Text);

  // Sends i_CoinCount coins flying if the panel is active; otherwise nothing happens and the
  // callback never runs. The callback runs once the last icon has landed and the configured pause
  // after it has passed.
  void StartEarnAnimation(int i_CoinCount,
                          EarnAnimationCompleted i_EarnAnimationCompletedCallback = {});

  // The coins each icon of a claim carries: C / count rounded to the nearest integer (halves to
  // even) for all but the last, and whatever remains for the last, so the icons add up to exactly
  // C (the last may carry less, even a negative amount). Empty for a count below 1.
  static std::vector<int> IconShares(int i_CoinCount, int i_SpawnCount);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine EarnRoutine(int i_CoinCount, EarnAnimationCompleted i_Callback);
  // A new icon carrying i_Coins, in flight; null (and the coins credited at once) when there is
  // no template or destination to make one with.
  CoinEarnIcon* SpawnIcon(int i_Coins, float& o_Duration);

  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::UI
