// One headless session with the shipped analytics settings and the local events store: a level
// loaded, started, completed at a rate-us level (the popup replaces the interstitial), the popup
// put off, a level lost; then the launch event and the remote values settle. The store afterwards
// holds exactly what every service was told, in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/EventStore.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AnalyticsContent.h"
#include "game/content/RateUsContent.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Managers.h"
#include "game/services/AnalyticsManager.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/game/support/GameTestFixture.h"

namespace GameTests {
namespace {

using Engine::Analytics::EventStore;
using ZandrelSDKSlim::AnalyticsManagerBase;

// Uses the real event store in place of the recording sink, so the rows also go through the file
// and back. The sink is installed by the test itself, as it needs a scratch directory.
class AnalyticsSessionTest : public GameTestFixture {
 protected:
  // Also covers a test that stops early at a failed assertion, before it has released the store
  // itself.
  void TearDown() override {
    Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);
    GameTestFixture::TearDown();
  }
};

TEST_F(AnalyticsSessionTest, TheStoredEventsAreWhatHappened) {
  // Declared first and so destroyed last, after the other locals of the test.
  Engine::Testing::ScratchDir dir;
  const auto file = dir / "events.sqlite";
  // Must precede the managers: Facebook's ActivateApp is sent during start-up and is the first row
  // expected. The test keeps no pointer to the store, so it can be let go further down.
  Engine::Analytics::IAnalyticsSink::SetCurrent(std::make_shared<EventStore>(file));
  // The session plays level 1, so completing it falls on a rate-us level.
  ZandrelSDKSlim::GameSettings::Instance()->RateUs.RateUsLevels = {1};

  ZandrelSDKSlim::Managers& managers = CreateManagers();
  ZR::Game::Content::AddAnalyticsManager(
      managers.gameObject(), ZR::Game::Content::LoadAnalyticsData(Engine::Assets::Main()));
  Engine::GameObject& canvas = world().CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvas);
  canvas.AddComponent<Engine::Canvas>();
  const auto popup = ZR::Game::Content::BuildRateUsPopup(
      canvas, ZR::Game::Content::LoadRateUsData(Engine::Assets::Main()));
  std::vector<AnalyticsManagerBase::eInterstitialRequest> interstitials;
  Engine::Subscription requests = AnalyticsManagerBase::OnInterstitialRequested.Subscribe(
      [&](AnalyticsManagerBase::eInterstitialRequest i_Kind) { interstitials.push_back(i_Kind); });

  RunFrames(1);  // the level is loaded
  auto& session = ZR::Game::Managers::GameManager::Instance();
  session.LevelStarted();
  session.LevelCompleted();
  // Asserted because the next steps click a button of this popup.
  ASSERT_TRUE(popup.Root->activeSelf());
  // At a rate-us level the popup takes the interstitial's place; both would otherwise follow the
  // same completion.
  EXPECT_TRUE(interstitials.empty());
  popup.Later->Click();
  session.LevelStarted();
  // A loss does not bring up the popup, so this level end does ask for an interstitial.
  session.GameOver(true);
  ASSERT_EQ(interstitials.size(), 1u);
  EXPECT_EQ(interstitials[0], AnalyticsManagerBase::eInterstitialRequest::LevelFailed);
  StepSeconds(0.25f, 14);  // the launch event at 2 s, the remote values' timeout at 3 s

  // The game ends: the store writes everything before it goes.
  requests.Reset();
  // The managers go while the store is still current, so anything they send on the way out would
  // be kept and show up in the comparison.
  world().Destroy(&managers.gameObject());
  RunFrames(1);
  // Lets go of the store before the file is read, so that the reader sees the finished contents.
  Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);

  std::string error;
  const auto stored = EventStore::Read(file, 0, error);
  ASSERT_TRUE(stored) << error;
  std::vector<std::string> names;
  for (const EventStore::StoredEvent& event : *stored) {
    names.push_back(event.Event.Service + "/" + event.Event.Name);
    // All rows carry the same session id. Times are compared with the first row only; the order
    // itself is proved by the list of names.
    EXPECT_EQ(event.Event.Session, stored->front().Event.Session);
    EXPECT_GE(event.Event.TimeMs, stored->front().Event.TimeMs);
  }
  // The full list, so an extra row fails as well. The requested interstitial leaves no row of its
  // own. The launch event at 2 s comes before the remote values' rows at 3 s.
  const std::vector<std::string> expected{
      "Facebook/ActivateApp",
      "Facebook/LevelStarted",
      "GameAnalytics/LevelStarted:LevelId:01",
      "GameAnalytics/Progression:Start",
      "AppMetrica/level_start",
      "Facebook/LevelCompleted",
      "GameAnalytics/LevelCompleted:LevelId:01",
      "GameAnalytics/Progression:Complete",
      "AppMetrica/level_finish",
      "Facebook/RateUs",
      "GameAnalytics/RateUs:Later:None",
      "AppMetrica/rate_us",
      "Facebook/LevelStarted",
      "GameAnalytics/LevelStarted:LevelId:01",
      "GameAnalytics/Progression:Start",
      "AppMetrica/level_start",
      "Facebook/LevelFailed",
      "GameAnalytics/LevelFailed:LevelId:01",
      "GameAnalytics/Progression:Fail",
      "AppMetrica/level_finish",
      "Facebook/LogAppLaunchEvent",
      "GameAnalytics/LogAppLaunchEvent:GameLaunchCount:1",
      "AppsFlyer/app_launch",
      "Facebook/UpdateUserProperties",
      "Facebook/UpdateUserProperties",
      "GameAnalytics/SetCustomDimension01",
      "GameAnalytics/ConfigVersion_0.1",
      "Facebook/ConfigVersion",
  };
  EXPECT_EQ(names, expected);
  // Stops the test before fixed positions are read from a list of the wrong length.
  ASSERT_EQ(stored->size(), expected.size());
  // Parameters are stored as JSON text and parsed here, so key order plays no part. Positions
  // count from 0 in the list above: 8 and 19 are the two level_finish rows, 16 the failed level,
  // 11 the rate_us row.
  auto params = [&](std::size_t i_Index) {
    return nlohmann::json::parse((*stored)[i_Index].Event.Params);
  };
  EXPECT_EQ(params(8)["result"], "win");
  EXPECT_EQ(params(19)["result"], "lose");
  EXPECT_EQ(params(16)["TotalAttempts"], 1);
  EXPECT_EQ(params(11)["rate_result"], "Later");
}

}  // namespace
}  // namespace GameTests
