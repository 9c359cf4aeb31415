// The flying-coin routine of a claim.
#include "game/ui/results/ClaimPanel.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManagerBase.h"
#include "game/managers/CoinManager.h"
#include "game/ui/results/CoinEarnIcon.h"

namespace ZR::Game::UI {
namespace {

// Round to nearest, halves to the even neighbour, whatever the floating-point environment says.
int RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = below;
  if (fraction > 0.5) {
    rounded = below + 1.0;
  } else if (fraction == 0.5) {
    rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
  }
  return static_cast<int>(rounded);
}

}  // namespace

std::string ClaimPanel::Text() const {
  const Engine::Text* label = m_Text.Get();
  return label ? label->text() : std::string();
}

void ClaimPanel::SetText(const std::string& i_Text) {
  if (Engine::Text* label = m_Text.Get()) label->SetText(i_Text);
}

std::vector<int> ClaimPanel::IconShares(int i_CoinCount, int i_SpawnCount) {
  std::vector<int> shares;
  if (i_SpawnCount < 1) return shares;
  const int share = RoundHalfToEven(static_cast<double>(i_CoinCount) / i_SpawnCount);
  shares.assign(static_cast<size_t>(i_SpawnCount - 1), share);
  const long long rest =
      static_cast<long long>(i_CoinCount) - static_cast<long long>(share) * (i_SpawnCount - 1);
  shares.push_back(static_cast<int>(rest));
  return shares;
}

void ClaimPanel::OnEnable() {
  // A claim still flying when the game resets must not complete into the new tournament.
  Engine::Ref<ClaimPanel> self(this);
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (ClaimPanel* panel = self.Get()) panel->StopAllCoroutines();
  });
}

void ClaimPanel::OnDisable() { m_ResetSubscription.Reset(); }

void ClaimPanel::StartEarnAnimation(int i_CoinCount,
                                    EarnAnimationCompleted i_EarnAnimationCompletedCallback) {
  if (!isActiveAndEnabled()) return;
  StartCoroutine(EarnRoutine(i_CoinCount, std::move(i_EarnAnimationCompletedCallback)));
}

CoinEarnIcon* ClaimPanel::SpawnIcon(int i_Coins, float& o_Duration) {
  o_Duration = 0.0f;
  Engine::Transform* target = m_CoinEarnTargetPosition.Get();
  if (!m_CoinEarnPrefab || target == nullptr) {
    // Without an icon to carry them the coins would be lost; they arrive at once instead.
    Managers::CoinManager::Instance().AddCoin(i_Coins);
    return nullptr;
  }
  const Engine::Transform* spawn = m_SpawnPosition.Get();
  const Engine::Vector3 position = spawn ? spawn->position() : transform().position();
  Engine::GameObject& object = world().Instantiate(m_CoinEarnPrefab, &target->gameObject(),
                                                   position, Engine::Quaternion::identity());
  CoinEarnIcon* icon = object.GetComponent<CoinEarnIcon>();
  if (icon == nullptr) {
    icon = &object.AddComponent<CoinEarnIcon>();
  }
  o_Duration = icon->ClaimV4Animation(i_Coins);
  return icon;
}

Engine::Routine ClaimPanel::EarnRoutine(int i_CoinCount, EarnAnimationCompleted i_Callback) {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const Data::ClaimAnimationV4Data anim =
      config ? config->Settings.ClaimAnimationV4 : Data::ClaimAnimationV4Data{};

  const std::vector<int> shares = IconShares(i_CoinCount, anim.SpawnCount);
  if (shares.empty()) {
    // No icons configured: the coins still arrive, all at once.
    Managers::CoinManager::Instance().AddCoin(i_CoinCount);
    co_await Engine::Seconds(anim.DelayAfterEarn);
  } else {
    for (size_t i = 0; i + 1 < shares.size(); ++i) {
      float unused = 0.0f;
      SpawnIcon(shares[i], unused);
      co_await Engine::Seconds(anim.DelaySpawn);
    }
    float duration = 0.0f;
    Engine::Ref<CoinEarnIcon> last(SpawnIcon(shares.back(), duration));
    co_await Engine::Seconds(duration + anim.DelayAfterEarn);
    // The wait and the flight count the same seconds, but on two clocks (routine and tween);
    // should rounding end the wait first, the completion still never comes before the coins.
    if (last && !last->HasLanded()) {
      co_await Engine::Until([last] { return !last || last->HasLanded(); });
    }
  }
  if (i_Callback) i_Callback();
}

}  // namespace ZR::Game::UI
