// The player's coins: the stored total and the pickup event the coin counter follows. A plain
// object made on first use and kept for the process; the total itself lives only in the
// preferences, so nothing here can drift from what is stored.
#pragma once

#include "engine/core/Event.h"

namespace ZR::Game::Managers {

class CoinManager final {
 public:
  // The one instance, created on first access (a test fixture's reset forgets it).
  static CoinManager& Instance();

  // The stored coin total ("CoinCount"), through the storage manager.
  int CoinCount() const;
  void SetCoinCount(int value);

  // Raised after every addition with the new total and the amount added.
  Engine::Event<int, int> CoinPickUpListeners;

  // Adds n (which may be negative) to the stored total, then raises CoinPickUpListeners. The
  // total saturates at the limits of an int instead of wrapping round.
  void AddCoin(int n);
  void CoinPickUp() { AddCoin(1); }

 private:
  CoinManager() = default;
};

}  // namespace ZR::Game::Managers
