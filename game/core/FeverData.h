// The fever settings: how fast the progress changes outside fever (the other values are
// configured but not read by the fever rules).
#pragma once

#include <cstdint>

namespace ZR::Game::Data {

struct FeverData {
  int32_t StepCount = 0;
  float DelayToNextStep = 0.0f;
  float VelocityAdd = 0.0f;
  float StepAdd = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("StepCount", StepCount);
    v("DelayToNextStep", DelayToNextStep);
    v("VelocityAdd", VelocityAdd);
    v("StepAdd", StepAdd);
  }
};

}  // namespace ZR::Game::Data
