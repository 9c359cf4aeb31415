// Before every test: no listeners left on any event, the default log, the phone-sized screen and
// default lighting, so one test never sees another's statics.
#include <gtest/gtest.h>

#include "engine/core/EventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace {

class ResetStaticsListener final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Engine::EventRegistry::ClearAllForTests();
    Engine::Log::ResetForTests();
    Engine::Random::InitState(0);
    Engine::Time::ResetForTests();
    Engine::RenderSettings::ResetForTests();
    Engine::Application::ResetForTests();
  }
};

const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsListener);
  return true;
}();

}  // namespace
