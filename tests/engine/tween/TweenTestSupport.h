// Shared helpers of the tweening tests: reading the reference tables and stepping a manager.
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tween/TweenManager.h"

namespace Engine::Tweening::Testing {

inline nlohmann::json LoadTestData(const std::string& file) {
  std::ifstream in(std::string(GG_TEST_DATA_DIR) + "/" + file);
  EXPECT_TRUE(in.good()) << "missing test data " << file;
  nlohmann::json data;
  if (in.good()) in >> data;
  return data;
}

// Advances the Normal pass in equal steps (scaled and unscaled time alike).
inline void Step(TweenManager& manager, float seconds, int steps = 1) {
  for (int i = 0; i < steps; ++i) manager.Update(UpdatePass::Normal, seconds, seconds);
}

}  // namespace Engine::Tweening::Testing
