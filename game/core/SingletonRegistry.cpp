// The list of singleton statics to clear between tests.
#include "game/core/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace ZandrelSDKSlim {
namespace {

std::vector<SingletonRegistry::ResetFunction>& Functions() {
  static std::vector<SingletonRegistry::ResetFunction> functions;
  return functions;
}

}  // namespace

void SingletonRegistry::Track(ResetFunction reset) {
  auto& functions = Functions();
  if (std::find(functions.begin(), functions.end(), reset) == functions.end()) {
    functions.push_back(reset);
  }
}

void SingletonRegistry::ResetAllForTests() {
  for (ResetFunction reset : Functions()) reset();
}

}  // namespace ZandrelSDKSlim
