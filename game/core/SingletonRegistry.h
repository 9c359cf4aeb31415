// Keeps the reset functions of every singleton's statics so a test fixture can forget all
// registered managers and loaded configuration assets at once.
#pragma once

namespace ZandrelSDKSlim {

class SingletonRegistry {
 public:
  using ResetFunction = void (*)();

  // Called once per singleton type, the first time it registers an instance.
  static void Track(ResetFunction reset);
  // Clears every tracked registration (managers and configuration assets alike).
  static void ResetAllForTests();
};

}  // namespace ZandrelSDKSlim
