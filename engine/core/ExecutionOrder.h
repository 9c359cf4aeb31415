// Per-class execution order: a class declares `static constexpr int kExecutionOrder = N;` and its
// hooks run before those of every class with a larger number (ties in creation order). Derived
// classes inherit their base's order; classes without a mark have 0.
#pragma once

namespace Engine {

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) {
    return T::kExecutionOrder;
  } else {
    return 0;
  }
}

}  // namespace Engine
