// The screen framework: the first frame's reset state, the Restart close without animation, the
// last open or close request winning over a running delay or animation, the element fades, the
// register of screens and the menu manager's reset, and the welcome screen's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/screens/MenuManager.h"
#include "game/ui/screens/MenuObject.h"
#include "game/ui/screens/MenuScreensRefs.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenTimer.h"
#include "game/ui/screens/Screen_Welcome.h"
#include "game/ui/screens/TapToStart.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::GameCycleManager;
using ZR::Game::UI::MenuObject;
using ZR::Game::UI::MenuScreenBaseV2;
using ZR::Game::UI::ScreenTimer;
using eTypeEvent = MenuScreenBaseV2::eTypeEvent;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZandrelSDKSlim::GameManagerBase;
using ZandrelSDKSlim::MenuManager;

// The defaults describe a closed screen that reacts to no event, opens without delay and animates
// both ways. Tests name only the fields they change, and designated initialisers must follow the
// order of declaration here.
struct ScreenSpec {
  std::vector<eTypeEvent> show{};
  std::vector<eTypeEvent> hide{};
  float delayToOpen = 0.0f;
  bool animateOpen = true;
  bool animateClose = true;
  bool rootActive = false;
};

// A screen with one caption element that fades in and out over 0.4 s.
struct BuiltScreen {
  // The pointers do not own anything: the objects belong to the world and must not be used through
  // this struct once the screen is destroyed.
  ScreenTimer* screen = nullptr;
  Engine::GameObject* root = nullptr;
  Engine::Text* text = nullptr;
  MenuObject* element = nullptr;

  // Stays true while the hide animation plays, since the root is deactivated only when the
  // animation ends.
  bool open() const { return root->activeSelf(); }
};

// Fixture that builds small screens by hand instead of from assets, so each test picks the events,
// delay and animations it needs and drives them through the static listeners.
class ScreenFrameworkTest : public GameTests::GameTestFixture {
 protected:
  // The root is a child of the object that carries the screen component. Closing the screen
  // deactivates the root and leaves the component's own object active.
  BuiltScreen Make(const ScreenSpec& i_Spec, Engine::GameObject* i_Parent = nullptr) {
    BuiltScreen built;
    Engine::GameObject& object = world().CreateGameObject("Screen", i_Parent);
    built.screen = &object.AddComponent<ScreenTimer>();
    built.root = &world().CreateGameObject("Root", &object);
    built.root->SetActive(i_Spec.rootActive);
    Engine::GameObject& caption = world().CreateGameObject("Caption", built.root);
    built.text = &caption.AddComponent<Engine::Text>();
    built.element = &caption.AddComponent<MenuObject>();
    // Switched off so that activating the root does not start the caption's fade by itself; the
    // screen's settings decide whether the opening is animated.
    built.element->m_ShowAnimationOnEnable = false;
    // The two numbers are duration and delay: 0.4 s, starting at once. With linear easing the
    // opacity is near one half after 0.2 s, which is what the tests that interrupt a fade rely on.
    built.element->m_ShowAnimation = {MenuObject::eType::Fade, 0.4f, 0.0f,
                                      Engine::Tweening::Ease::Linear};
    built.element->m_HideAnimation = built.element->m_ShowAnimation;
    // The events and options are set before the caller runs the first frame, the moment at which
    // the screen takes its reset state.
    built.screen->m_ShowEvents = i_Spec.show;
    built.screen->m_HideEvents = i_Spec.hide;
    built.screen->m_Root = built.root;
    built.screen->m_DelayToOpen = i_Spec.delayToOpen;
    built.screen->m_IsUseAnimationOpen = i_Spec.animateOpen;
    built.screen->m_IsUseAnimationClose = i_Spec.animateClose;
    return built;
  }

  // Frames of 1/60 s covering `seconds`.
  void Run(float i_Seconds) { RunFrames(static_cast<int>(std::ceil(i_Seconds * 60.0f))); }

  // Raises the phase on the static listeners, so a test can use it without creating a cycle
  // manager.
  static void Phase(eGameCycleType i_Phase) { GameCycleManager::UpdateListeners.Raise(i_Phase); }
};

TEST_F(ScreenFrameworkTest, FirstFrameLeavesEveryScreenInItsResetState) {
  BuiltScreen opens = Make({.show = {eTypeEvent::Restart}});
  BuiltScreen closes = Make({.hide = {eTypeEvent::Restart}, .rootActive = true});
  BuiltScreen untouched = Make({.show = {eTypeEvent::LobbyWelcome}, .rootActive = true});
  // One frame is enough, and no event is raised: the reset state must come from the screens' own
  // start.
  RunFrames(1);
  EXPECT_TRUE(opens.open()) << "Restart among the show events: open as the game starts";
  EXPECT_FALSE(closes.open()) << "Restart among the hide events: closed at once";
  EXPECT_TRUE(untouched.open()) << "Restart in neither list changes nothing";
}

TEST_F(ScreenFrameworkTest, RestartClosesAtOnceWhereOtherEventsAnimate) {
  // Both events close this screen, so the same content can be closed once with the animation and
  // once without.
  BuiltScreen s = Make(
      {.show = {eTypeEvent::LobbyWelcome}, .hide = {eTypeEvent::LobbySearch, eTypeEvent::Restart}});
  RunFrames(1);
  Phase(eGameCycleType::LobbyWelcome);
  Run(0.5f);
  ASSERT_TRUE(s.open());

  Phase(eGameCycleType::LobbySearch);
  // Half of the 0.4 s fade: the root is still active while the caption is already well below 0.9.
  Run(0.2f);
  EXPECT_TRUE(s.open()) << "the hide animation plays before the content goes";
  EXPECT_LT(s.text->color().a, 0.9f);
  // Together with the 0.2 s above this makes 0.5 s, past the end of the fade.
  Run(0.3f);
  EXPECT_FALSE(s.open());

  Phase(eGameCycleType::LobbyWelcome);
  Run(0.5f);
  ASSERT_TRUE(s.open());
  // No frame runs between the raise and the check, so a close that waited for the next frame would
  // fail here.
  GameManagerBase::OnGameReset.Raise();
  EXPECT_FALSE(s.open()) << "a reset closes without the animation, in the same call";
  EXPECT_EQ(s.screen->LastCloseEvent(), eTypeEvent::Restart);
}

TEST_F(ScreenFrameworkTest, CloseDuringTheOpenDelayCancelsTheOpening) {
  BuiltScreen s =
      Make({.show = {eTypeEvent::MiniGameWin}, .hide = {eTypeEvent::Restart}, .delayToOpen = 0.5f});
  RunFrames(1);
  Phase(eGameCycleType::MiniGameWin);
  // 0.2 s of the 0.5 s delay have passed, so the opening is pending when the reset arrives.
  Run(0.2f);
  ASSERT_FALSE(s.open()) << "still waiting for the delay";
  GameManagerBase::OnGameReset.Raise();
  // Runs to 1.2 s after the show event, well past the point where an opening that was not
  // cancelled would have appeared.
  Run(1.0f);
  EXPECT_FALSE(s.open());
  // The manager must not list the screen either; an entry left by the pending opening would report
  // a screen that nobody sees.
  EXPECT_FALSE(MenuManager::Instance().IsScreenOpened("ScreenTimer"));
  EXPECT_TRUE(MenuManager::Instance().OpenedScreens.empty());
}

TEST_F(ScreenFrameworkTest, OpenDuringTheCloseAnimationKeepsTheScreenOpenAndVisible) {
  // With show animations the elements come back by animating; without, they must still not be
  // left faded out by the cancelled closing.
  for (bool animateOpen : {true, false}) {
    SCOPED_TRACE(animateOpen ? "open animated" : "open not animated");
    BuiltScreen s = Make({.show = {eTypeEvent::LobbyQualified},
                          .hide = {eTypeEvent::SearchMiniGame},
                          .animateOpen = animateOpen});
    RunFrames(1);
    Phase(eGameCycleType::LobbyQualified);
    Run(0.5f);
    // The hide event SearchMiniGame is triggered by the selection of a mini-game, not by a phase.
    ZR::Game::Managers::MiniGamesManager::NewMiniGameSelectedListeners.Raise(
        ZR::Game::Data::GameConstants::eMiniGameType::Climbing);
    Run(0.2f);
    ASSERT_TRUE(s.open());
    ASSERT_LT(s.text->color().a, 0.9f) << "the hide animation is under way";
    // The show event arrives halfway through the closing. The 1 s that follows outlasts both the
    // rest of that closing and a full opening, so a close that was still running would be noticed.
    Phase(eGameCycleType::LobbyQualified);
    Run(1.0f);
    EXPECT_TRUE(s.open());
    EXPECT_FLOAT_EQ(s.text->color().a, 1.0f);
    // The first pass's screen listens to the same events, so it is removed, and a frame run,
    // before the second pass builds its own.
    world().Destroy(&s.screen->gameObject());
    RunFrames(1);
  }
}

// A fade drives one component only, picked in the order image, text, group, and returns it to the
// opacity it had before rather than to 1.
TEST_F(ScreenFrameworkTest, FadeAnimatesTheFirstOfImageTextGroupBackToItsOwnOpacity) {
  struct Case {
    const char* name;
    bool image, text, group;
    float imageAlpha, textAlpha, groupAlpha;
  };
  // Where an object has two components, the row gives them different opacities. In the second row
  // the image must come back to 0.6 and the text stay at 1, so fading the wrong one shows up.
  const Case cases[] = {
      {"text without image", false, true, false, 1.0f, 0.8f, 1.0f},
      {"image over text", true, true, false, 0.6f, 1.0f, 1.0f},
      {"group alone", false, false, true, 1.0f, 1.0f, 0.7f},
      {"half-transparent image in an opaque group", true, false, true, 0.5f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject& object = world().CreateGameObject(c.name);
    Engine::Image* image = c.image ? &object.AddComponent<Engine::Image>() : nullptr;
    Engine::Text* text = c.text ? &object.AddComponent<Engine::Text>() : nullptr;
    Engine::CanvasGroup* group = c.group ? &object.AddComponent<Engine::CanvasGroup>() : nullptr;
    if (image) image->SetColor(Engine::Color::white().WithAlpha(c.imageAlpha));
    if (text) text->SetColor(Engine::Color::white().WithAlpha(c.textAlpha));
    if (group) group->SetAlpha(c.groupAlpha);
    auto& element = object.AddComponent<MenuObject>();
    element.m_ShowAnimation = {MenuObject::eType::Fade, 0.3f, 0.0f, Engine::Tweening::Ease::Linear};
    element.m_HideAnimation = element.m_ShowAnimation;
    // The animated component, and the opacity it rests at.
    auto animated = [&]() -> float {
      if (image) return image->color().a;
      if (text) return text->color().a;
      return group->alpha();
    };
    // Follows the same order as the lambda above; the two must change together.
    const float resting = image ? c.imageAlpha : text ? c.textAlpha : c.groupAlpha;

    // Hiding first takes the opacity down to 0, so the show that follows cannot read the resting
    // value from the component and has to have kept it.
    element.StartHideAnimation();
    Run(0.4f);
    EXPECT_FLOAT_EQ(animated(), 0.0f);
    element.StartShowAnimation();
    EXPECT_FLOAT_EQ(animated(), 0.0f) << "a show fades in from nothing";
    // Nine frames are 0.15 s, the middle of the 0.3 s fade. An opacity resting at 0.8 is then
    // around 0.4.
    RunFrames(9);
    EXPECT_GT(animated(), 0.0f);
    EXPECT_LT(animated(), resting);
    Run(0.3f);
    EXPECT_FLOAT_EQ(animated(), resting);
    // The component that was not picked must keep its own opacity through the hide and the show.
    if (text && image) {
      EXPECT_FLOAT_EQ(text->color().a, c.textAlpha) << "the caption stays";
    }
    if (group && image) {
      EXPECT_FLOAT_EQ(group->alpha(), c.groupAlpha) << "the group stays";
    }
  }
}

TEST_F(ScreenFrameworkTest, SlideAndScaleStartFromTheirOffScreenStateAndComeToRest) {
  Engine::GameObject& object = world().CreateGameObject("Element");
  auto& rect = Engine::RectTransform::Ensure(object);
  rect.SetAnchoredPosition({10.0f, 20.0f});
  object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  auto& element = object.AddComponent<MenuObject>();
  // After the type come duration 0.2 s, delay 0.1 s, easing and the off-screen position. That
  // position is absolute: the element starts at (0, 900), not at its resting place plus 900.
  element.m_ShowAnimation = {
      MenuObject::eType::MoveAnchor, 0.2f, 0.1f, Engine::Tweening::Ease::Linear, {0.0f, 900.0f}};
  element.m_HideAnimation = {MenuObject::eType::Scale, 0.2f, 0.0f, Engine::Tweening::Ease::Linear};

  element.StartShowAnimation();
  EXPECT_EQ(rect.anchoredPosition(), Engine::Vector2(0.0f, 900.0f)) << "jumps off screen first";
  // Three frames, half of the 0.1 s delay, so the element must not have moved yet.
  Run(0.05f);
  EXPECT_EQ(rect.anchoredPosition(), Engine::Vector2(0.0f, 900.0f)) << "waits out the delay";
  // Brings the total to 0.35 s, past the 0.3 s that delay and duration take together.
  Run(0.3f);
  EXPECT_EQ(rect.anchoredPosition(), Engine::Vector2(10.0f, 20.0f));
  EXPECT_FLOAT_EQ(element.FullTimeShow(), 0.3f);

  element.StartHideAnimation();
  Run(0.3f);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f);
  // The show animation is a move, yet it must also undo the scale of 0 left by the hide, and do so
  // in the call itself, since no frame runs before the check.
  element.StartShowAnimation();
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.0f) << "a show restores the resting scale";
}

TEST_F(ScreenFrameworkTest, RegisterFilesScreensByClassAndTheManagerResetsThem) {
  Engine::GameObject& screens = world().CreateGameObject("Screens");
  // Declared outside the block because the batch fills them and the checks after it use them.
  BuiltScreen timer;
  BuiltScreen second;
  Engine::GameObject* gameObject = nullptr;
  {
    // The register is added before its screens exist. Names, parents and the inactive state are
    // all set inside the batch, and lookups begin only after it has ended.
    Engine::World::CreationBatch batch(world());
    screens.AddComponent<ZandrelSDKSlim::MenuScreensRefs>();
    timer = Make({.show = {eTypeEvent::LobbyWelcome}}, &screens);
    timer.screen->gameObject().SetName("Timer A");
    second = Make({}, &screens);
    second.screen->gameObject().SetName("Timer B");
    gameObject = &world().CreateGameObject("Game", &screens);
    // This screen's object is deactivated right after the component is added, to show that the
    // register also finds screens that are not active.
    gameObject->AddComponent<ZR::Game::UI::ScreenGame>().HideOnReset = true;
    gameObject->SetActive(false);
  }
  MenuManager& menu = MenuManager::Instance();
  ASSERT_TRUE(menu.MenuScreensRefs);
  // Both timers have the same class, so they compete for one entry. Lookup goes by class name and
  // ignores the names given to the objects.
  EXPECT_EQ(menu.MenuScreensRefs->Find("ScreenTimer"), timer.screen) << "the first one wins";
  EXPECT_NE(menu.MenuScreensRefs->Find("ScreenGame"), nullptr) << "inactive screens count";
  RunFrames(1);

  Phase(eGameCycleType::LobbyWelcome);
  Run(0.5f);
  EXPECT_TRUE(menu.IsScreenOpened("ScreenTimer"));
  // The list of opened screens holds object names, unlike Find and IsScreenOpened, which take the
  // class name.
  EXPECT_EQ(menu.OpenedScreens, std::vector<std::string>{"Timer A"});

  // Activated by hand so that the reset has something to hide.
  gameObject->SetActive(true);
  GameManagerBase::OnGameReset.Raise();
  EXPECT_TRUE(menu.OpenedScreens.empty());
  EXPECT_FALSE(gameObject->activeSelf()) << "HideOnReset hides the screen's object";
  // The timer's HideOnReset was not set, so its object outlives the reset as active.
  EXPECT_TRUE(timer.screen->gameObject().activeSelf());
}

TEST_F(ScreenFrameworkTest, WelcomeScreenStartsTheLevelOnATapWhileEnabled) {
  CreateManagers();
  int started = 0;
  // Counts the level starts, so the checks below can tell one start from a repeated one.
  auto subscription = GameManagerBase::OnLevelStarted.Subscribe([&] { ++started; });
  Engine::GameObject& controlObject = world().CreateGameObject("TapToStart");
  auto& control = controlObject.AddComponent<ZandrelSDKSlim::TapToStart>();
  Engine::GameObject& screenObject = world().CreateGameObject("Welcome");
  // The screen takes its control when it is enabled.
  screenObject.SetActive(false);
  screenObject.AddComponent<ZandrelSDKSlim::Screen_Welcome>().TapToStart = &control;
  screenObject.SetActive(true);
  RunFrames(1);

  // Tap is called directly, so no pointer or event system is needed, and its effects are checked
  // without running a frame.
  control.Tap();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(screenObject.activeSelf()) << "the screen closes itself";
  // The count must stay at 1: a second start from a screen that has closed would start the level
  // again.
  control.Tap();
  EXPECT_EQ(started, 1) << "a closed welcome screen no longer listens";
}

}  // namespace
