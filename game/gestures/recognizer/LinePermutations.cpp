// Recursive-swap generation of line orders.
#include "game/gestures/recognizer/LinePermutations.h"

#include <cstddef>
#include <numeric>
#include <utility>

namespace GestureRecognizer {

void LinePermutations::ForEach(int count,
                               const std::function<void(const std::vector<int>&)>& visit) {
  // A zero or negative count leaves the order empty, and visit is still called once with it.
  std::vector<int> order(static_cast<std::size_t>(count < 0 ? 0 : count));
  std::iota(order.begin(), order.end(), 0);
  Generate(order, 0, visit);
}

// Positions before k are already fixed; this call tries each remaining entry at position k. The
// visitor sees the working vector itself, so it must copy an order it wants to keep.
void LinePermutations::Generate(std::vector<int>& order, int k,
                                const std::function<void(const std::vector<int>&)>& visit) {
  const int n = static_cast<int>(order.size());
  if (k + 1 >= n) {
    visit(order);
    return;
  }
  Generate(order, k + 1, visit);
  for (int i = k + 1; i < n; ++i) {
    std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(i)]);
    Generate(order, k + 1, visit);
    // Undoes the swap, so the next i starts from the same arrangement.
    std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(i)]);
  }
}

}  // namespace GestureRecognizer
