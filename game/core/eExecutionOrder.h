// The game's execution-order constants: those of the framework, with nothing added.
#pragma once

#include "game/core/eExecutionOrderBase.h"

namespace ZandrelSDKSlim {

struct eExecutionOrder : eExecutionOrderBase {};

}  // namespace ZandrelSDKSlim
