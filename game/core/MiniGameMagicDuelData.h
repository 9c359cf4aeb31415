// The magic duel's settings: the lead in hits that decides it and its two pauses.
#pragma once

#include <cstdint>

namespace ZR::Game::Data {

struct MiniGameMagicDuelData {
  int32_t WinCount = 4;
  float DelayToSetGameOver = 0.0f;
  float DelayToStartAttack = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("WinCount", WinCount);
    v("DelayToSetGameOver", DelayToSetGameOver);
    v("DelayToStartAttack", DelayToStartAttack);
  }
};

}  // namespace ZR::Game::Data
