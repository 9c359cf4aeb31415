// Before every test: no listeners left on any event, the default log, a fixed random seed, so one
// test never sees another's statics.
#include <gtest/gtest.h>

#include "engine/core/EventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

class ResetStaticsListener final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Engine::EventRegistry::ClearAllForTests();
    Engine::Log::ResetForTests();
    Engine::Random::InitState(0);
    Engine::Time::ResetForTests();
  }
};

const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsListener);
  return true;
}();

}  // namespace
