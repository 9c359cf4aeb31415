// Coin bookkeeping over the storage manager's stored total.
#include "game/managers/CoinManager.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "game/core/SingletonRegistry.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::Managers {
namespace {

std::unique_ptr<CoinManager>& Slot() {
  static std::unique_ptr<CoinManager> instance;
  return instance;
}

}  // namespace

CoinManager& CoinManager::Instance() {
  std::unique_ptr<CoinManager>& slot = Slot();
  if (!slot) {
    slot.reset(new CoinManager());
    ZandrelSDKSlim::SingletonRegistry::Track([] { Slot().reset(); });
  }
  return *slot;
}

int CoinManager::CoinCount() const { return StorageManager::Instance().CoinCount(); }

void CoinManager::SetCoinCount(int value) { StorageManager::Instance().SetCoinCount(value); }

void CoinManager::AddCoin(int n) {
  // A wrapped total would turn a rich player's coins negative for good.
  const int64_t sum = static_cast<int64_t>(CoinCount()) + n;
  const int64_t low = std::numeric_limits<int>::min();
  const int64_t high = std::numeric_limits<int>::max();
  const int total = static_cast<int>(sum < low ? low : (sum > high ? high : sum));
  SetCoinCount(total);
  CoinPickUpListeners.Raise(total, n);
}

}  // namespace ZR::Game::Managers
