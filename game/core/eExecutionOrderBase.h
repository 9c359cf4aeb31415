// The start-up order of the managers: a class marked with one of these numbers runs its
// creation, enabling, start and per-frame hooks before every class with a larger number (game
// components without a mark run at 0). A class is marked with
//   static constexpr int kExecutionOrder = eExecutionOrder::StorageManager;
// and its subclasses inherit the mark.
#pragma once

namespace ZandrelSDKSlim {

struct eExecutionOrderBase {
  static constexpr int StorageManager = -300;
  static constexpr int AnalyticsManager = -200;
  static constexpr int AdsManager = -80;
  static constexpr int InputManager = -75;
  static constexpr int GameManager = -70;
  static constexpr int MenuManager = -60;
  static constexpr int MenuScreenRef = -55;
  static constexpr int SoundManager = -50;
  static constexpr int Animator = -10;
  static constexpr int CameraBehaviour = 100;
};

}  // namespace ZandrelSDKSlim
