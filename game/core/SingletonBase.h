// The root of every singleton manager: a scene component whose creation hook is the one the
// singleton seals with its registration rules.
#pragma once

#include "engine/core/Component.h"

namespace ZandrelSDKSlim {

template <class T>
class SingletonBase : public Engine::Component {
 protected:
  SingletonBase() = default;
  void Awake() override {}
};

}  // namespace ZandrelSDKSlim
