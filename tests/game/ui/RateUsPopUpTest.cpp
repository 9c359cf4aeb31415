// The rate-us popup: which levels and moments show it (the level list, the black list, the mode,
// the answers that end it), its stars, its answers as analytics hears them, and the store page.
#include "game/ui/rateus/RateUsPopUp.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AnalyticsContent.h"
#include "game/content/RateUsContent.h"
#include "game/core/DOTWeenIDsBase.h"
#include "game/core/GameSettings.h"
#include "game/core/Managers.h"
#include "game/core/StorageManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/rateus/FeedbackPopupOpenBasicLogic.h"
#include "game/ui/rateus/InteractionManager.h"
#include "tests/game/services/RecordingSink.h"
#include "tests/game/support/GameTestFixture.h"

namespace GameTests {
namespace {

using Mode = ZandrelSDKSlim::RateUsEditor::ePopupMode;
using ZandrelSDKSlim::RateUsPopUp;

// Walks the rate-us popup through showing, choosing stars and answering, while a recording sink
// and a URL handler catch what would leave the game. SetUp writes the rules into the shared game
// settings, and Build then creates the managers, the canvas and the popup. The interaction manager
// decides from those rules and from the black list and permission kept in player prefs, which
// showing and answering the popup change in turn. The steps of a test therefore depend on their
// order: an earlier answer decides what may show later.
class RateUsPopUpTest : public GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    m_Sink = RecordingSink::Install();
    // Opened addresses are only collected, so the tests start no store or browser.
    Engine::Application::SetOpenURLHandler(
        [this](const std::string& i_Url) { m_Opened.push_back(i_Url); });
    // Level 3 stands twice to check that a duplicate does not bring the popup back, and 1 stands
    // beside 11 to check that a level number is not found inside a longer one.
    Rules().RateUsLevels = {1, 3, 3, 11, 12};
    Rules().RateUsPopupMode = Mode::LevelComplete;
    Rules().IsRateUsEnabled = true;
  }
  void TearDown() override {
    // The current sink is set through a static call and not tied to the world, so it is taken out
    // here to keep it from the next test.
    Engine::Analytics::IAnalyticsSink::SetCurrent(nullptr);
    GameTestFixture::TearDown();
  }

  static ZandrelSDKSlim::RateUsEditor& Rules() {
    return ZandrelSDKSlim::GameSettings::Instance()->RateUs;
  }

  ZR::Game::Content::RateUsHandles Build(bool i_StarsOnByDefault = false) {
    ZandrelSDKSlim::Managers& managers = CreateManagers();
    ZR::Game::Content::AddAnalyticsManager(managers.gameObject(), {});
    Engine::GameObject& canvas = world().CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<Engine::Canvas>();
    ZandrelSDKSlim::RateUsData data = ZR::Game::Content::LoadRateUsData(Engine::Assets::Main());
    // The shipped value is overridden, so the tests choose the starting state of the stars and do
    // not depend on the data file.
    data.StarsOnByDefault = i_StarsOnByDefault;
    auto handles = ZR::Game::Content::BuildRateUsPopup(canvas, data);
    // One frame lets the new objects start; the analytics rows written up to then are dropped, so
    // the tests count only what their own steps cause.
    RunFrames(1);
    m_Sink->Clear();
    return handles;
  }

  // "Service/name" of the rate-us answers analytics heard.
  std::vector<std::string> Answers() const {
    std::vector<std::string> answers;
    for (const auto& row : m_Sink->Rows()) {
      // An answer of "Yes" is also reported to AppMetrica, under another name. Reading a single
      // service counts each answer once.
      if (row.Service == "Facebook" && row.Name == "RateUs") {
        answers.push_back(row.Params["RateUs"].get<std::string>());
      }
    }
    return answers;
  }

  // Compares the sprites on display with the lit sprite of the chosen schema, so it checks what
  // the player sees and not the popup's own count.
  static std::vector<bool> LitStars(const RateUsPopUp& i_Popup) {
    std::vector<bool> lit;
    for (const auto& star : i_Popup.Stars)
      lit.push_back(star->sprite() == i_Popup.SelectedSchema->StarOn);
    return lit;
  }

  std::shared_ptr<RecordingSink> m_Sink;
  std::vector<std::string> m_Opened;
};

TEST_F(RateUsPopUpTest, ShowsOncePerListedLevelAtItsMomentUntilYesOrNo) {
  auto ui = Build();
  ZandrelSDKSlim::InteractionManager& manager = *ui.Manager;
  struct Step {
    int Level;
    Mode PopupMode;
    bool Shown;
    const char* Why;
  };
  // The rows run in order against the same stored state. The refused first row must not mark level
  // 3 as shown, or the third row would fail. By the last row the black list holds "_3__11_", in
  // which "_1_" does not occur.
  const std::vector<Step> steps{
      {3, Mode::LevelLoad, false, "listed for completion, not for loading"},
      {2, Mode::LevelComplete, false, "not listed"},
      {3, Mode::LevelComplete, true, "listed (twice)"},
      {3, Mode::LevelComplete, false, "already shown at this level"},
      {11, Mode::LevelComplete, true, "listed"},
      {1, Mode::LevelComplete, true, "\"_11_\" does not hold \"_1_\""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Why);
    EXPECT_EQ(manager.TryShowRateUsOnSpecificLevel(step.Level, step.PopupMode), step.Shown);
    EXPECT_EQ(ui.Root->activeSelf(), step.Shown);
    // "Later" closes the popup without ending it for good, so the following listed levels can
    // still show it.
    if (step.Shown) ui.Later->Click();
    EXPECT_FALSE(ui.Root->activeSelf());
  }
  // Each level shown is added once as its number between two underscores, in the order of showing;
  // refused attempts add nothing.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(RateUsPopUp::k_RateUsLevelsBlackList), "_3__11__1_");
  EXPECT_EQ(Answers(), (std::vector<std::string>{"Later", "Later", "Later"}));

  // "No" ends it for good, even at a listed level never shown.
  ASSERT_TRUE(manager.TryShowRateUsOnSpecificLevel(12, Mode::LevelComplete));
  ui.No->Click();
  // The fallback of 1 means allowed, so a 0 read here must have been written by the click.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShow, 1), 0);
  // Level 20 is newly listed and not on the black list, so only the stored permission can refuse
  // it.
  Rules().RateUsLevels.push_back(20);
  EXPECT_FALSE(manager.TryShowRateUsOnSpecificLevel(20, Mode::LevelComplete));
  // With the permission given back, the next refusal at the same level can come only from the
  // switch in the settings.
  Engine::PlayerPrefs::SetInt(RateUsPopUp::k_IsAllowedToShow, 1);
  Rules().IsRateUsEnabled = false;
  EXPECT_FALSE(manager.TryShowRateUsOnSpecificLevel(20, Mode::LevelComplete));
}

TEST_F(RateUsPopUpTest, StarsStartUnlitAndYesWaitsForOneThenCountsTheChosenStars) {
  auto ui = Build(false);
  ASSERT_TRUE(ui.Manager->TryShowRateUsOnSpecificLevel(3, Mode::LevelComplete));
  RateUsPopUp& popup = *ui.Popup;
  EXPECT_FALSE(ui.Yes->IsInteractable());
  EXPECT_EQ(popup.NumberOfStars(), 0);
  // Star indices start at zero, so index 4 chooses five stars. The click on index 2 then lowers
  // the choice to three and must turn the last two stars off again.
  ui.Stars[4]->Click();
  EXPECT_TRUE(popup.IsFiveStars());
  ui.Stars[2]->Click();
  EXPECT_EQ(LitStars(popup), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(popup.NumberOfStars(), 3);
  EXPECT_FALSE(popup.IsFiveStars());
  ASSERT_TRUE(ui.Yes->IsInteractable());
  ui.Yes->Click();
  EXPECT_FALSE(ui.Root->activeSelf());
  // Three stars are reported to analytics, but they do not open the store page; that takes all
  // five.
  EXPECT_TRUE(m_Opened.empty());
  EXPECT_EQ(Answers(), std::vector<std::string>{"Yes"});
  const auto metrica = m_Sink->Of("AppMetrica");
  ASSERT_EQ(metrica.size(), 1u);
  EXPECT_EQ(metrica[0].Name, "rate_us");
  EXPECT_EQ(metrica[0].Params["rate_result"], 3);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShow, 1), 0);
}

TEST_F(RateUsPopUpTest, FiveStarsOpenTheStorePageWhenTheGameHasAStoreId) {
  for (const std::string id : {"com.example.glyphs", ""}) {
    SCOPED_TRACE("store id \"" + id + "\"");
    // The "Yes" of the first round stores that the popup may no longer show. Without a fresh world
    // and cleared prefs the second round could not open it.
    RestartWorld();
    Engine::PlayerPrefs::DeleteAll();
    m_Opened.clear();
    ZandrelSDKSlim::GameSettings::Instance()->Analytics.GooglePlayId = id;
    auto ui = Build(true);
    ASSERT_TRUE(ui.Manager->TryShowRateUsOnSpecificLevel(3, Mode::LevelComplete));
    // Lit from the start: "Yes" at once counts five stars.
    ASSERT_TRUE(ui.Yes->IsInteractable());
    ui.Yes->Click();
    if (id.empty()) {
      EXPECT_TRUE(m_Opened.empty());
      continue;
    }
    EXPECT_EQ(m_Opened, std::vector<std::string>{"market://details?id=com.example.glyphs"});
    bool logged = false;
    for (const auto& row : m_Sink->Of("Facebook")) {
      // The analytics row carries the bare store id, while the address opened above has the id
      // built into it.
      logged = logged || (row.Name == "OpenStoreURL" && row.Params["OpenStoreURL"] == id);
    }
    EXPECT_TRUE(logged);
    // at(0) throws if no row was recorded, which fails the test instead of reading past the end.
    EXPECT_EQ(m_Sink->Of("AppMetrica").at(0).Params["rate_result"], 5);
  }
}

TEST_F(RateUsPopUpTest, ClosedWithoutStarsStaysEligibleAndItsRaysSurviveAReset) {
  auto ui = Build();
  ASSERT_TRUE(ui.Manager->TryShowRateUsOnSpecificLevel(3, Mode::LevelComplete));
  ui.Later->Click();
  // "Later" leaves the permission at 1, unlike "Yes" and "No", which both set it to 0.
  EXPECT_EQ(ui.Popup->NumberOfStars(), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShow, 1), 1);
  // Shown again at the next listed level, its stars unlit again and "Yes" locked again.
  ASSERT_TRUE(ui.Manager->TryShowRateUsOnSpecificLevel(11, Mode::LevelComplete));
  EXPECT_FALSE(ui.Yes->IsInteractable());
  // A game reset kills every tween but the excluded ids: the rays keep turning.
  Engine::Tweening::TweenSystem::Of(world()).KillAllExcept(
      std::span<const int>(ZandrelSDKSlim::DOTWeenIDsBase::IdsBase));
  // The angle is taken after the kill and compared 30 frames later; a tween killed by mistake
  // would leave it unchanged.
  const float before = ui.Rays->transform().localEulerAngles().z;
  RunFrames(30);
  EXPECT_NE(ui.Rays->transform().localEulerAngles().z, before);
}

TEST_F(RateUsPopUpTest, FeedbackLogicAnswersYesOncePerListedLevel) {
  CreateManagers();
  ZandrelSDKSlim::FeedbackPopupOpenBasicLogic logic;
  // Only the level that opened last is held back, unlike the popup's black list: 2 opens, 2 again
  // does not, 4 opens, and then 2 opens once more. Level 1 is not listed and never opens.
  logic.OpenOnLevels = {2, 4};
  auto& storage = ZR::Game::Managers::StorageManager::Instance();
  std::vector<bool> answers;
  for (int level : {1, 2, 2, 4, 2}) {
    storage.SetCurrentLevel(level);
    answers.push_back(logic.ShouldOpen());
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true, true}));
}

}  // namespace
}  // namespace GameTests
