// The analytics manager: what every service is told for each level event and each advertisement
// outcome, the parameter rules of LogEvent and SetProperty, the launch event's timing, and what a
// level end tries afterwards (the rate-us popup, then an interstitial).
#include "game/services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/AnalyticsContent.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/StorageManager.h"
#include "tests/game/services/RecordingSink.h"
#include "tests/game/support/GameTestFixture.h"

namespace GameTests {
namespace {

using Json = nlohmann::ordered_json;
using ZandrelSDKSlim::AnalyticsManagerBase;
using ZR::Game::Managers::AnalyticsManager;
using ZR::Game::Managers::GameManager;
using ZR::Game::Managers::StorageManager;

// Every test reads what the services were told from one recording sink, which stands in for the
// real ones. Tests call Create themselves, as some need other settings, and clear the sink before
// the step they want to observe.
class AnalyticsManagerTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    // Installed before any manager exists, so that the events sent during start-up are recorded as
    // well.
    m_Sink = RecordingSink::Install();
  }
  void TearDown() override {
    // The current sink is global and would otherwise stay in place for the next test. It is
    // removed first, so nothing sent while the world is torn down gets recorded.
    Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);
    GameTestFixture::TearDown();
  }

  // The managers with the analytics manager; the first frame has run (launch not yet due).
  AnalyticsManager& Create(ZandrelSDKSlim::AnalyticsManagerData i_Data = {}) {
    ZandrelSDKSlim::Managers& managers = CreateManagers();
    AnalyticsManager& analytics =
        ZR::Game::Content::AddAnalyticsManager(managers.gameObject(), i_Data);
    // Requests for an interstitial are announced by an event and not shown here. The handler keeps
    // them in order, so tests can compare the whole sequence.
    m_Requests = AnalyticsManagerBase::OnInterstitialRequested.Subscribe(
        [this](AnalyticsManagerBase::eInterstitialRequest i_Kind) {
          m_Interstitials.push_back(i_Kind);
        });
    RunFrames(1);
    return analytics;
  }

  std::shared_ptr<RecordingSink> m_Sink;
  Engine::Subscription m_Requests;
  std::vector<AnalyticsManagerBase::eInterstitialRequest> m_Interstitials;
};

TEST_F(AnalyticsManagerTest, EachLevelEventTellsEveryServiceItsNamesAndParameters) {
  Create();
  StorageManager& storage = StorageManager::Instance();
  // A zero-based stored level 0 is reported as level 1 with the label "01".
  storage.SetCurrentLevel(0);
  storage.SetCurrentScore(7);
  GameManager& session = GameManager::Instance();
  // The JSON type keeps its keys in insertion order, and the comparison is made on the dumped
  // text, so this list fixes the order of the parameters as well as their values. Start and
  // completion share it because neither changes a counter.
  const Json started{{"LevelId", "01"},   {"CurrentScore", 7},   {"HighScore", 7},
                     {"CurrentLevel", 1}, {"HighScoreLevel", 2}, {"CurrentLevelAttempts", 0}};
  // One level event and what three services must receive for it. GameAnalytics is compared by name
  // alone here, since its level id is part of the name; AppMetrica needs its parameters too.
  struct Case {
    const char* Name;
    std::function<void()> Act;
    Json Facebook;
    std::vector<std::string> GameAnalytics;
    std::vector<std::pair<std::string, Json>> AppMetrica;
  };
  // The order matters, as all cases act on one session. The failed level raises the attempt
  // counters from 0 to 1, so it has to come after the two cases that expect CurrentLevelAttempts
  // to be 0. A continue has no progression event and tells AppMetrica nothing.
  const std::vector<Case> cases{
      {"LevelStarted",
       [&] { session.LevelStarted(); },
       started,
       {"LevelStarted:LevelId:01", "Progression:Start"},
       {{"level_start", {{"level", 1}}}}},
      {"LevelCompleted",
       [&] { session.LevelCompleted(); },
       started,
       {"LevelCompleted:LevelId:01", "Progression:Complete"},
       {{"level_finish", {{"level", 1}, {"result", "win"}}}}},
      {"LevelFailed",
       [&] { session.GameOver(true); },
       {{"LevelId", "01"},
        {"CurrentScore", 7},
        {"HighScore", 7},
        {"CurrentLevel", 1},
        {"HighScoreLevel", 2},
        {"GameOverSessionAttempts", 1},
        {"TotalAttempts", 1},
        {"CurrentLevelAttempts", 1}},
       {"LevelFailed:LevelId:01", "Progression:Fail"},
       {{"level_finish", {{"level", 1}, {"result", "lose"}}}}},
      {"LevelContinued",
       [&] { session.LevelContinue(); },
       {{"LevelId", "01"},
        {"CurrentScore", 7},
        {"HighScore", 7},
        {"CurrentLevel", 1},
        {"HighScoreLevel", 2},
        {"MaxContinueAmount", 1},
        {"CurrContinueAmount", 1}},
       {"LevelContinued:LevelId:01"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Drops the rows of the start-up and of the previous case, so the counts below belong to this
    // one event.
    m_Sink->Clear();
    c.Act();
    const auto facebook = m_Sink->Of("Facebook");
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_EQ(facebook[0].Name, c.Name);
    EXPECT_EQ(facebook[0].Params.dump(), c.Facebook.dump());
    std::vector<std::string> design;
    for (const auto& row : m_Sink->Of("GameAnalytics")) design.push_back(row.Name);
    EXPECT_EQ(design, c.GameAnalytics);
    const auto metrica = m_Sink->Of("AppMetrica");
    // Asserted, not merely expected, because the loop indexes both lists by the same i. For the
    // continued level both are empty and the loop does not run.
    ASSERT_EQ(metrica.size(), c.AppMetrica.size());
    for (std::size_t i = 0; i < metrica.size(); ++i) {
      EXPECT_EQ(metrica[i].Name, c.AppMetrica[i].first);
      EXPECT_EQ(metrica[i].Params.dump(), c.AppMetrica[i].second.dump());
    }
  }
  // The progression events carry the label too.
  m_Sink->Clear();
  session.LevelStarted();
  // Row 0 is the design event and row 1 the progression. Here the level is the text "01", whereas
  // AppMetrica gets the number 1.
  EXPECT_EQ(m_Sink->Of("GameAnalytics")[1].Params["level"], "01");
}

TEST_F(AnalyticsManagerTest, EachAdvertisementOutcomeTellsEveryServiceItsRow) {
  ZandrelSDKSlim::AnalyticsManagerData data;
  // Advertisement rows for AppsFlyer depend on this switch; the end of the test turns it off again
  // to show the difference.
  data.SendAdsEventsAppsFlyer = true;
  AnalyticsManager& analytics = Create(data);
  StorageManager::Instance().SetCurrentLevel(4);  // AppMetrica's "level": 5
  struct Case {
    const char* Name;
    std::function<void()> Act;
    std::vector<std::string> Rows;  // service/name/params, in order
  };
  // The rows are compared as text, so spelling, letter case, key order and value types are all
  // fixed: error code 204 goes to Facebook as a number and to AppsFlyer as the string "204". A
  // failed display leaves out the AppsFlyer row named after the kind of advertisement. Banners
  // send nothing to AppMetrica.
  const std::vector<Case> cases{
      {"banner shown",
       [&] { analytics.LogBannerShownSuccess("P1"); },
       {R"(Facebook/ad_show/{"banner":"true","Type":"banner","Placement":"P1","Success":"true"})",
        R"(GameAnalytics/ad_show:banner:true/{"value":0})",
        R"(AppsFlyer/ad_banner/{"Network":"ironSource","Placement":"P1"})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Type":"banner","Placement":"P1","Success":"true"})"}},
      {"banner failed",
       [&] { analytics.LogBannerShownFailed("P1", 204, "no fill"); },
       {R"(Facebook/ad_show/{"banner":"false","Type":"banner","Placement":"P1","Success":"false","ErrCode":204,"ErrDesc":"no fill"})",
        R"(GameAnalytics/ad_show:banner:false/{"value":0})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Type":"banner","Placement":"P1","Success":"false","ErrCode":"204","ErrDesc":"no fill"})"}},
      {"interstitial shown",
       [&] { analytics.LogInterstitialShownSuccess("I"); },
       {R"(Facebook/ad_show/{"interstitial":"true","Type":"interstitial","Placement":"I","Success":"true"})",
        R"(GameAnalytics/ad_show:interstitial:true/{"value":0})",
        R"(GameAnalytics/ad_show:interstitial:I/{})",
        R"(AppsFlyer/ad_intersititial/{"Network":"ironSource","Placement":"I"})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Placement":"I","Success":"true"})",
        R"(AppMetrica/video_ads_watch/{"level":5,"ad_type":"interstitial","placement":"I","result":"watched"})"}},
      {"interstitial failed",
       [&] { analytics.LogInterstitialShownFailed("I", 7, "closed"); },
       {R"(Facebook/ad_show/{"interstitial":"false","Type":"interstitial","Placement":"I","Success":"false"})",
        R"(GameAnalytics/ad_show:interstitial:false/{"value":0})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Placement":"I","Success":"false","ErrCode":"7","ErrDesc":"closed"})",
        R"(AppMetrica/video_ads_watch/{"level":5,"ad_type":"interstitial","placement":"I","result":"failed"})"}},
      {"rewarded video shown",
       [&] { analytics.LogRewardVideoShownSuccess("RV_LevelComple"); },
       {R"(Facebook/ad_show/{"rewardVideo":"True","Type":"reward","Placement":"RV_LevelComple","Success":"True"})",
        R"(GameAnalytics/ad_show:rewardVideo:True/{"value":0})",
        R"(GameAnalytics/ad_show:rewardVideo:RV_LevelComple/{})",
        R"(AppsFlyer/ad_reward/{"Network":"ironSource","Placement":"RV_LevelComple"})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Type":"reward","Placement":"RV_LevelComple","Success":"true"})",
        R"(AppMetrica/video_ads_watch/{"level":5,"ad_type":"rewarded","placement":"RV_LevelComple","result":"watched"})"}},
      {"rewarded video failed",
       [&] { analytics.LogRewardVideoShownFailed("R", -1, "timeout"); },
       {R"(Facebook/ad_show/{"rewardVideo":"False","Type":"reward","Placement":"R","Success":"False","ErrCode":-1,"ErrDesc":"timeout"})",
        R"(GameAnalytics/ad_show:rewardVideo:False/{"value":0})",
        R"(AppsFlyer/ad_show/{"Network":"ironSource","Type":"reward","Placement":"R","Success":"false","ErrCode":"-1","ErrDesc":"timeout"})",
        R"(AppMetrica/video_ads_watch/{"level":5,"ad_type":"rewarded","placement":"R","result":"failed"})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    m_Sink->Clear();
    c.Act();
    std::vector<std::string> rows;
    // Joins all services in order of arrival, so a row that is extra, absent or out of turn makes
    // the case fail.
    for (const auto& row : m_Sink->Rows()) {
      rows.push_back(row.Service + "/" + row.Name + "/" + row.Params.dump());
    }
    EXPECT_EQ(rows, c.Rows);
  }
  // Without the switch the in-app service hears nothing of advertisements.
  analytics.SendAdsEventsAppsFlyer = false;
  m_Sink->Clear();
  // The switch is read at the time of logging: changing the field on the living manager is enough,
  // with no need to create it again.
  analytics.LogInterstitialShownSuccess("I");
  EXPECT_TRUE(m_Sink->Of("AppsFlyer").empty());
}

// Stand-ins shaped like the ads manager's global callback records.
struct FakeError {
  // Fixed answers, so the test can recognise the description in the logged parameters. The
  // accessor names are the ones the subscription calls.
  int getCode() const { return 3; }
  std::string getDescription() const { return "down"; }
};
// SubscribeAdEvents accepts these local types because it goes by member names, not by a common
// base class. The names therefore have to match exactly.
struct FakeBanner {
  Engine::Event<std::string> ShownEvent;
  Engine::Event<std::string, FakeError> FailedEvent;
};
// The failure event has a different name in each of the three records: FailedEvent, ShownFailEvent
// and FailEvent.
struct FakeInterstitial {
  Engine::Event<std::string> ShownEvent;
  Engine::Event<std::string, FakeError> ShownFailEvent;
};
struct FakeRewardVideo {
  Engine::Event<std::string> SuccessEvent;
  Engine::Event<std::string, FakeError> FailEvent;
};

TEST_F(AnalyticsManagerTest, TheAdsManagersGlobalRecordsReachTheLoggersWhileTheManagerLives) {
  AnalyticsManager& analytics = Create();
  FakeBanner banner;
  FakeInterstitial interstitial;
  FakeRewardVideo reward;
  analytics.SubscribeAdEvents(banner, interstitial, reward);
  m_Sink->Clear();
  // One event from each record, two shown and one failed. Each gives a single Facebook row, so the
  // rows below can be found by the order of these calls.
  banner.FailedEvent.Raise("B", FakeError{});
  interstitial.ShownEvent.Raise("I");
  reward.SuccessEvent.Raise("R");
  const auto facebook = m_Sink->Of("Facebook");
  ASSERT_EQ(facebook.size(), 3u);
  // The text comes from the error object's getDescription, which proves that the error is unpacked
  // on its way to the logger.
  EXPECT_EQ(facebook[0].Params["ErrDesc"], "down");
  EXPECT_EQ(facebook[1].Params["Placement"], "I");
  EXPECT_EQ(facebook[2].Params["Type"], "reward");
  // The records outlive the manager, as the ads manager's globals would. A handler left behind
  // would call into a destroyed object, so the subscriptions must end with the manager; the frame
  // lets the destruction take effect.
  world().Destroy(&analytics.gameObject());
  RunFrames(1);
  m_Sink->Clear();
  reward.FailEvent.Raise("R", FakeError{});
  EXPECT_TRUE(m_Sink->Rows().empty());
}

TEST_F(AnalyticsManagerTest, LogEventParameterRulesAndFirstValueWinsForProperties) {
  AnalyticsManager& analytics = Create();
  m_Sink->Clear();
  // Label "None": the first entry is {category: action}; a parameter with that key is not added
  // again, a parameter without a value is skipped.
  analytics.LogEvent("Cat", "Act", "None", 0,
                     {ZandrelSDKSlim::kv("Cat", "other"), ZandrelSDKSlim::kv(),
                      ZandrelSDKSlim::kv("On", true), ZandrelSDKSlim::kv("F", 0.5)});
  // With a real label the first entry is {action: label}, here {"Act": "Lab"}. The parameter "Act"
  // has the same key and is dropped, so its 1 does not replace "Lab".
  analytics.LogEvent("Cat", "Act", "Lab", 9, {ZandrelSDKSlim::kv("Act", 1)});
  const auto facebook = m_Sink->Of("Facebook");
  ASSERT_EQ(facebook.size(), 2u);
  // A boolean is sent as the text "True", while 0.5 stays a number. The value-less parameter
  // leaves no trace, not even a null.
  EXPECT_EQ(facebook[0].Params.dump(), R"({"Cat":"Act","On":"True","F":0.5})");
  EXPECT_EQ(facebook[1].Params.dump(), R"({"Act":"Lab"})");
  const auto design = m_Sink->Of("GameAnalytics");
  ASSERT_EQ(design.size(), 2u);
  // The label "None" changes the Facebook entry but is still written out in the GameAnalytics
  // name.
  EXPECT_EQ(design[0].Name, "Cat:Act:None");
  EXPECT_EQ(design[1].Name, "Cat:Act:Lab");
  EXPECT_EQ(design[1].Params["value"], 9);

  m_Sink->Clear();
  analytics.SetProperty("Key", "first");
  analytics.SetProperty("Key", "second");
  const auto properties = m_Sink->Of("Facebook");
  // The second call for the same key sends nothing at all; it neither overwrites the first value
  // nor repeats it.
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0].Name, "UpdateUserProperties");
  EXPECT_EQ(properties[0].Params["Key"], "first");
  EXPECT_EQ(properties[0].Params["UserId"], AnalyticsManagerBase::DeviceUniqueIdentifier());
}

TEST_F(AnalyticsManagerTest, TheLaunchEventComesTwoSecondsAfterTheServiceIsReady) {
  // Both rounds expect the same timing, so the launch event must not depend on the remote service
  // being among those in use.
  for (const bool firebase : {true, false}) {
    SCOPED_TRACE(firebase ? "with the remote service" : "without it");
    // A fresh world restarts the launch delay, but the storage keeps its launch count. The sink is
    // cleared by hand because it outlives the world.
    RestartWorld();
    m_Sink->Clear();
    ZandrelSDKSlim::AnalyticsManagerData data;
    data.SendGameLaunchEventAppsFlyer = true;
    data.AnalyticsServices = {ZandrelSDKSlim::eAnalyticsServices::Facebook,
                              ZandrelSDKSlim::eAnalyticsServices::GameAnalytics};
    if (firebase) data.AnalyticsServices.push_back(ZandrelSDKSlim::eAnalyticsServices::Firebase);
    AnalyticsManager& analytics = Create(data);
    EXPECT_EQ(analytics.IsFirebaseInitialized(), firebase);
    auto launched = [&] {
      for (const auto& row : m_Sink->Of("Facebook")) {
        if (row.Name == "LogAppLaunchEvent") return true;
      }
      return false;
    };
    // 18 steps of 0.1 s stop at 1.8 s, just short of the two seconds; three more reach 2.1 s. The
    // margin on either side keeps rounding of the summed steps from deciding the result.
    StepSeconds(0.1f, 18);  // 1.8 s
    EXPECT_FALSE(launched());
    StepSeconds(0.1f, 3);
    // The lines below index into the recorded rows, so the test must stop here if the event has
    // not been sent.
    ASSERT_TRUE(launched());
    // Launches counted by the storage manager: 1, then 2 after the restart.
    const int launches = StorageManager::Instance().GameLaunchCount();
    const std::string count = std::to_string(launches);
    const auto facebook = m_Sink->Of("Facebook");
    const Json& launch = facebook[1].Params;  // after ActivateApp
    EXPECT_EQ(launch["GameLaunchCount"], launches);
    EXPECT_NE(launch["LogAppLaunchEvent"].get<std::string>().find("GameLaunch: " + count +
                                                                  " HighScoreLevel: 2"),
              std::string::npos);
    // AppsFlyer receives the count as text, {"GameLaunchCount":"1"}, while Facebook's value is a
    // number.
    EXPECT_EQ(m_Sink->Of("AppsFlyer").at(0).Params.dump(),
              "{\"GameLaunchCount\":\"" + count + "\"}");
    EXPECT_EQ(m_Sink->Of("GameAnalytics").at(0).Name, "LogAppLaunchEvent:GameLaunchCount:" + count);
  }
}

TEST_F(AnalyticsManagerTest, TheRemoteServiceReadyRequestsValuesAndTheirVersionTagsTheUser) {
  Create();
  // No local values file: the remote settings manager settles by its timeout.
  EXPECT_FALSE(ZandrelSDKSlim::RemoteSettingsManager::Instance().IsFirebaseRemoteCalled());
  // 7 steps of 0.5 s make 3.5 s, which passes the timeout of 3 s.
  StepSeconds(0.5f, 7);
  EXPECT_TRUE(ZandrelSDKSlim::RemoteSettingsManager::Instance().IsFirebaseRemoteCalled());
  // A copy taken after the timeout; the lambda below searches this copy and would not see rows
  // added later.
  std::vector<std::string> names = m_Sink->Names();
  auto has = [&](const std::string& i_Name) {
    return std::find(names.begin(), names.end(), i_Name) != names.end();
  };
  EXPECT_TRUE(has("GameAnalytics/SetCustomDimension01"));
  // GameAnalytics gets the version as part of the event name, Facebook under a plain name. The
  // check looks for presence only, since start-up and launch rows are recorded as well.
  EXPECT_TRUE(has("GameAnalytics/ConfigVersion_0.1"));
  EXPECT_TRUE(has("Facebook/ConfigVersion"));
}

TEST_F(AnalyticsManagerTest, ALevelEndAsksForTheInterstitialOfItsKindOrTheTimeBasedOne) {
  Create();
  GameManager& session = GameManager::Instance();
  session.LevelCompleted();
  session.GameOver(true);
  // A cool-down makes every level end time based.
  ZandrelSDKSlim::RemoteSettingsManager::Instance().RemoteConfig().InterstitialCoolDown.SetValue(
      30);
  session.LevelCompleted();
  using K = AnalyticsManagerBase::eInterstitialRequest;
  // Completion and failure each ask for their own kind as long as there is no cool-down. With it
  // set to 30 the second completion asks for TimeBased instead, so the value is read at each level
  // end.
  EXPECT_EQ(m_Interstitials, (std::vector<K>{K::LevelCompleted, K::LevelFailed, K::TimeBased}));
  // A continue or a start is no level end.
  session.LevelContinue();
  session.LevelStarted();
  // Still the three from before: neither call added a request.
  EXPECT_EQ(m_Interstitials.size(), 3u);
}

}  // namespace
}  // namespace GameTests
