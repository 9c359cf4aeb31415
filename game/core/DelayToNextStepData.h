// The opponents' base delay table: the delay between two actions and the factors applied from a
// step index or a player level on.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/RangeValue.h"

namespace ZR::Game::Data {

struct ExtraDelayKofStepData {
  int32_t Step = 0;
  float Kof = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("Step", Step);
    v("Kof", Kof);
  }
};

struct ExtraDelayKofLevelData {
  int32_t Level = 0;
  float Kof = 1.0f;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Kof", Kof);
  }
};

struct DelayToNextStepData {
  RangeValue m_Basic;
  // Expected in ascending order of Step.
  std::vector<ExtraDelayKofStepData> m_ExtraDelayKofSteps;
  std::vector<ExtraDelayKofLevelData> m_ExtraDelayKofLevels;

  template <class V>
  void Visit(V& v) {
    v("m_Basic", m_Basic);
    v("m_ExtraDelayKofSteps", m_ExtraDelayKofSteps);
    v("m_ExtraDelayKofLevels", m_ExtraDelayKofLevels);
    bool ascending = true;
    for (size_t i = 1; i < m_ExtraDelayKofSteps.size(); ++i) {
      if (m_ExtraDelayKofSteps[i].Step < m_ExtraDelayKofSteps[i - 1].Step) ascending = false;
    }
    v.Check(ascending, "m_ExtraDelayKofSteps", "entries must be in ascending order of Step");
  }
};

}  // namespace ZR::Game::Data
