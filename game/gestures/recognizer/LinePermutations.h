// The orders in which the drawn lines are tried against a template's lines.
#pragma once

#include <functional>
#include <vector>

namespace GestureRecognizer {

class LinePermutations {
 public:
  // Visits every order of 0..count-1 in the recursive-swap order (for three lines 0-1-2, 0-2-1,
  // 1-0-2, 1-2-0, 2-1-0, 2-0-1); the identity order always comes first. Orders are visited, not
  // stored, so ten lines need no memory for their 3,628,800 orders.
  static void ForEach(int count, const std::function<void(const std::vector<int>&)>& visit);

 private:
  static void Generate(std::vector<int>& order, int k,
                       const std::function<void(const std::vector<int>&)>& visit);
};

}  // namespace GestureRecognizer
