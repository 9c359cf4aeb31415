// What the player sees, as the shipped content sets it up: the sky drawn unlit while the grounds
// stay lit, captions with their shadows and outlines (a screen's effect reaching the captions
// attached to it later, never twice), praise texts that never sit on one still showing, readable
// unlit signs, and feet that stay on the track. Bad look values stop the load at their JSON path.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/SkinBase.h"
#include "game/content/CharacterContent.h"
#include "game/content/PraiseContent.h"
#include "game/content/RunningContent.h"
#include "game/content/ScreensContent.h"
#include "game/core/GameConfigDev.h"
#include "game/minigames/running/Step.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/effects/RewardEffectV4.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using Engine::GameObject;
using ZR::Game::Content::CharacterContent;
using ZR::Game::Content::PraiseContent;
using ZR::Game::Content::PraiseTextData;
using ZR::Game::Content::RunningContent;
using ZR::Game::Content::RunningTemplateData;
using ZR::Game::Content::ScreensContent;
using ZR::Game::Content::ScreensData;
using ZR::Game::Content::ScreensHandles;
using ZR::Game::Content::TextEffectData;

// Holds the asset folder for the tests below, which load the shipped files through it, often
// change a few values in memory, then build objects from the result. Checks on shipped values
// therefore depend on those files, while tests that set their own figures do not.
class LookContentTest : public GameTests::GameTestFixture {
 protected:
  Engine::Assets assets{AssetsDir()};
};

TEST_F(LookContentTest, TheSkyIsDrawnUnlitAndTheGroundsStayLit) {
  const auto dev = assets.Load<ZR::Game::Data::GameConfigDev>("config/GameConfigDev.json");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  ASSERT_TRUE(dev.MaterialData.Background && dev.MaterialData.GroundPlayer);
  EXPECT_EQ(dev.MaterialData.Background->shader(), "Unlit/Texture");
  EXPECT_EQ(dev.MaterialData.GroundPlayer->shader(), "Standard") << "no shader given: lit";
  EXPECT_EQ(dev.MaterialData.GroundEnemy->shader(), "Standard");
}

// One bad value in one of the look files, and where the load must say it is.
struct BadValue {
  // Names the shipped file to patch and also picks the reader below, so a row for a new file needs
  // an entry in that map too.
  const char* file;
  // A JSON merge patch: objects are merged key by key, but an array replaces the old one whole.
  // That is why the bad colour in m_Colors is reported at index 0 whatever the shipped list holds.
  const char* patch;
  const char* where;
};

TEST_F(LookContentTest, BadLookValuesStopTheLoadNamingFileAndJsonPath) {
  // Each row puts one bad value into an otherwise shipped document, so the path in the error can
  // only come from that value. The rows cover wrong types, unknown names and numbers out of range.
  const BadValue cases[] = {
      {"config/GameConfigDev.json", R"({"MaterialData": {"Background": {"shader": ""}}})",
       "/MaterialData/Background/shader"},
      {"config/GameConfigDev.json", R"({"MaterialData": {"Background": {"shader": "Unlit/"}}})",
       "/MaterialData/Background/shader"},
      {"config/GameConfigDev.json", R"({"MaterialData": {"GroundEnemy": {"shader": "Shiny"}}})",
       "/MaterialData/GroundEnemy/shader"},
      {"config/GameConfigDev.json", R"({"MaterialData": {"GroundEnemy": {"shader": 3}}})",
       "/MaterialData/GroundEnemy/shader"},
      {"ui/screens.json", R"({"Timer": {"TextEffect": {"Type": "Glow"}}})",
       "/Timer/TextEffect/Type"},
      {"ui/screens.json", R"({"ScreenGame": {"CaptionEffect": {"Distance": [700, 0]}}})",
       "/ScreenGame/CaptionEffect/Distance"},
      {"ui/screens.json", R"({"Roulette": {"IconTextEffect": {"Color": "grey"}}})",
       "/Roulette/IconTextEffect/Color"},
      {"ui/praise.json", R"({"Places": 0})", "/Places"},
      {"ui/praise.json", R"({"Size": [0, 140]})", "/Size"},
      {"ui/praise.json", R"({"TextEffect": {"Type": "Bevel"}})", "/TextEffect/Type"},
      {"ui/praise.json", R"({"m_Colors": ["#12"]})", "/m_Colors/0"},
      {"minigames/running.json", R"({"Camera": {"FieldOfView": 5}})", "/Camera/FieldOfView"},
      {"minigames/running.json", R"({"Step": {"SignSize": 0}})", "/Step/SignSize"},
      {"minigames/running.json", R"({"Step": {"SignTilt": 120}})", "/Step/SignTilt"},
      {"minigames/running.json", R"({"Road": {"GroundBehindInSteps": -1}})",
       "/Road/GroundBehindInSteps"},
  };
  // The asset types differ, so each reader hides its own behind one signature. The loaded result
  // is thrown away, since these rows only ask whether reading throws.
  const std::map<std::string, std::function<void(const Engine::Json&, const std::string&)>>
      readers = {
          {"config/GameConfigDev.json",
           [](const Engine::Json& j, const std::string& f) {
             (void)Engine::ReadAsset<ZR::Game::Data::GameConfigDev>(j, f);
           }},
          {"ui/screens.json",
           [](const Engine::Json& j, const std::string& f) {
             (void)Engine::ReadAsset<ScreensData>(j, f);
           }},
          {"ui/praise.json",
           [](const Engine::Json& j, const std::string& f) {
             (void)Engine::ReadAsset<PraiseTextData>(j, f);
           }},
          {"minigames/running.json",
           [](const Engine::Json& j, const std::string& f) {
             (void)Engine::ReadAsset<RunningTemplateData>(j, f);
           }},
      };
  for (const BadValue& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.patch);
    // Read afresh for each row, so one row's patch cannot spill into the next. Reading it once
    // unpatched also proves that a later error comes from the patch and not from the shipped file.
    Engine::Json document = assets.ReadJson(c.file);
    readers.at(c.file)(document, c.file);  // the shipped file itself loads
    document.merge_patch(Engine::ParseJson(c.patch, "patch"));
    // Only AssetError is caught. Any other exception leaves the loop and fails the test, so a bad
    // value has to be reported in that form.
    try {
      readers.at(c.file)(document, c.file);
      ADD_FAILURE() << "loaded";
    } catch (const Engine::AssetError& error) {
      EXPECT_EQ(error.File(), c.file);
      // Compared whole rather than searched for, so an error that names just the parent object
      // does not pass.
      EXPECT_EQ(error.Where(), c.where) << error.what();
    }
  }
}

class CaptionEffectsTest : public LookContentTest {
 protected:
  // Builds the screens under a new canvas. The tests call ApplyCaptionEffects themselves
  // afterwards, which lets them attach more captions between the two steps.
  ScreensHandles Build(const ScreensData& i_Data) {
    GameObject& canvas = world().CreateGameObject("Canvas");
    Engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<Engine::Canvas>();
    return ScreensContent::Build(canvas.transform(), i_Data);
  }

  // An Outline is a kind of Shadow and is returned here too, so a count of one rules out both a
  // doubled effect and a shadow added on top of an outline.
  static std::vector<const Engine::Shadow*> EffectsOn(const GameObject& i_Object) {
    std::vector<const Engine::Shadow*> effects;
    for (const Engine::Shadow* effect : i_Object.GetComponents<Engine::Shadow>()) {
      effects.push_back(effect);
    }
    return effects;
  }

  // Searches hidden objects too and returns the first caption whose text matches exactly, or null
  // if none does, so callers have to check the result before using it.
  static const GameObject* CaptionSaying(const ZR::Game::Content::ScreenHandles& i_Screen,
                                         const std::string& i_Text) {
    for (const Engine::Text* text :
         i_Screen.Root->gameObject().GetComponentsInChildren<Engine::Text>(true)) {
      if (text->text() == i_Text) return &text->gameObject();
    }
    return nullptr;
  }
};

TEST_F(CaptionEffectsTest, ShippedCaptionsCarryTheEffectsTheirScreensGiveThem) {
  const ScreensData data = ScreensContent::LoadData(assets);
  ASSERT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  ScreensHandles screens = Build(data);
  ScreensContent::ApplyCaptionEffects(screens, data);

  // The title has its own outline; the hint below it takes the screen's shadow.
  const GameObject* title = CaptionSaying(screens.WelcomeLobby, "GLYPH GAUNTLET");
  const GameObject* hint = CaptionSaying(screens.WelcomeLobby, "TAP TO START");
  ASSERT_TRUE(title && hint);
  // The count is asserted before the first element is read, because a failed ASSERT leaves the
  // test before the index could run past an empty list.
  ASSERT_EQ(EffectsOn(*title).size(), 1u);
  EXPECT_NE(dynamic_cast<const Engine::Outline*>(EffectsOn(*title)[0]), nullptr);
  EXPECT_EQ(title->GetComponent<Engine::Text>()->fontStyle(), Engine::FontStyle::Bold);
  ASSERT_EQ(EffectsOn(*hint).size(), 1u);
  // A null cast means a plain shadow, which tells the screen's effect from the title's outline.
  EXPECT_EQ(dynamic_cast<const Engine::Outline*>(EffectsOn(*hint)[0]), nullptr);
  // The expected colour and distance come from the loaded data, so the shipped shadow can be
  // retuned without touching this test.
  const TextEffectData& shadow = *data.ScreenWelcomeLobby.CaptionEffect;
  EXPECT_EQ(EffectsOn(*hint)[0]->effectColor(), shadow.Color);
  EXPECT_EQ(EffectsOn(*hint)[0]->effectDistance(), shadow.Distance);

  // The countdown's caption is ringed: its steps are drawn over white tracks too.
  ASSERT_TRUE(screens.Countdown);
  const auto countdown =
      screens.Timer.Root->gameObject().GetComponentsInChildren<Engine::Text>(true);
  // Exactly one caption is expected in the timer, hidden or not; the checks below look at that one
  // alone.
  ASSERT_EQ(countdown.size(), 1u);
  ASSERT_EQ(EffectsOn(countdown[0]->gameObject()).size(), 1u);
  EXPECT_NE(dynamic_cast<const Engine::Outline*>(EffectsOn(countdown[0]->gameObject())[0]),
            nullptr);
}

TEST_F(CaptionEffectsTest, AScreensEffectReachesCaptionsAttachedLaterAndIsNeverAddedTwice) {
  // Default data rather than the shipped file, so the win screen's effect is the one set here and
  // the fail screen has none to hand on.
  ScreensData data;
  TextEffectData effect;
  effect.Color = {0.2f, 0.0f, 0.4f, 0.9f};
  effect.Distance = {5.0f, -2.0f};
  data.ScreenLevelWin.CaptionEffect = effect;
  ScreensHandles screens = Build(data);
  GameObject& root = screens.LevelWin.Root->gameObject();
  // A result panel as the scene attaches it: hidden, with captions nested in controls.
  GameObject& panel = world().CreateGameObject("Panel", &root);
  // Hidden before the effects are applied, so they have to reach captions that are not active.
  panel.SetActive(false);
  GameObject& button = world().CreateGameObject("Button", &panel);
  // Two levels below the panel, so looking at the panel's direct children would miss it.
  GameObject& label = world().CreateGameObject("Label", &button);
  label.AddComponent<Engine::Text>().SetText("CLAIM");
  GameObject& styled = world().CreateGameObject("Styled", &panel);
  styled.AddComponent<Engine::Text>().SetText("50");
  // A distance of (1, 1) differs from the screen's (5, -2), so the check below would notice if
  // this outline were replaced or overwritten.
  styled.AddComponent<Engine::Outline>().SetEffectDistance({1.0f, 1.0f});
  // A caption of another screen, which has no effect of its own.
  GameObject& elsewhere = world().CreateGameObject("Other", &screens.LevelFail.Root->gameObject());
  elsewhere.AddComponent<Engine::Text>().SetText("RESTART");

  ScreensContent::ApplyCaptionEffects(screens, data);
  // By the second call the label already carries the effect from the first, and has to be left as
  // it is.
  ScreensContent::ApplyCaptionEffects(screens, data);

  ASSERT_EQ(EffectsOn(label).size(), 1u) << "once, however often it is applied";
  EXPECT_EQ(EffectsOn(label)[0]->effectColor(), effect.Color);
  EXPECT_EQ(EffectsOn(label)[0]->effectDistance(), effect.Distance);
  ASSERT_EQ(EffectsOn(styled).size(), 1u) << "a caption's own effect stays";
  EXPECT_EQ(EffectsOn(styled)[0]->effectDistance(), Engine::Vector2(1.0f, 1.0f));
  EXPECT_TRUE(EffectsOn(elsewhere).empty());
}

class PraiseLookTest : public LookContentTest {
 protected:
  void SetUp() override {
    LookContentTest::SetUp();
    // These fields are static and keep their values from one test to the next, so they are reset
    // both before and after each test to stop results from depending on the order of the run.
    ZR::Game::UI::RewardEffectV4::s_LastRandomText = -1;
    ZR::Game::UI::RewardEffectV4::s_LastRandomColor = -1;
  }
  void TearDown() override {
    ZR::Game::UI::RewardEffectV4::s_LastRandomText = -1;
    ZR::Game::UI::RewardEffectV4::s_LastRandomColor = -1;
    LookContentTest::TearDown();
  }

  // Creates one praise text under the parent and returns its height straight away. No frame runs
  // in between, so the place has to be chosen while the template is being instantiated.
  float Spawn(GameObject& i_Parent, const PraiseTextData& i_Data) {
    GameObject& praise = world().Instantiate(PraiseContent::PraiseText(i_Data), &i_Parent);
    return praise.GetComponent<Engine::RectTransform>()->anchoredPosition().y;
  }
};

TEST_F(PraiseLookTest, APraiseTakesTheLowestPlaceNoPraiseStillShowingHolds) {
  PraiseTextData data = PraiseContent::LoadData(assets);
  ASSERT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  // With these values the places are at 200, 300 and 400. A fourth praise would land at 500 if the
  // number of places were not respected; it goes back to 200 instead.
  data.Position = {0.0f, 200.0f};
  data.Spacing = 100.0f;
  data.Places = 3;
  GameObject& ui = world().CreateGameObject("UI");
  world().CreateGameObject("NotAPraise", &ui);  // other things under the interface node

  EXPECT_FLOAT_EQ(Spawn(ui, data), 200.0f);
  EXPECT_FLOAT_EQ(Spawn(ui, data), 300.0f) << "the first still shows";
  EXPECT_FLOAT_EQ(Spawn(ui, data), 400.0f);
  EXPECT_FLOAT_EQ(Spawn(ui, data), 200.0f) << "every place taken: the lowest again";

  // Once the praises have popped in and gone, a new one starts from the bottom place again.
  RunFrames(120);
  // The remaining children are checked for the praise component because the unrelated object stays
  // under the node, so an empty node cannot be expected.
  for (size_t i = 0; i < ui.childCount(); ++i) {
    EXPECT_EQ(ui.GetChild(i)->GetComponent<ZR::Game::UI::RewardEffectV4>(), nullptr);
  }
  EXPECT_FLOAT_EQ(Spawn(ui, data), 200.0f);
  RunFrames(20);  // shown, not yet gone
  // The praise spawned 20 frames earlier, about a third of a second, still holds the place at 200,
  // so this one goes a step higher.
  EXPECT_FLOAT_EQ(Spawn(ui, data), 300.0f);
}

TEST_F(PraiseLookTest, ThePraiseTextTakesItsLayoutAndOutlineFromTheValues) {
  PraiseTextData data = PraiseContent::LoadData(assets);
  // Asserted first because the outline's colour is read through this optional further down.
  ASSERT_TRUE(data.TextEffect.has_value()) << "the shipped praise is outlined";
  data.Size = {500.0f, 120.0f};
  data.FontSize = 70;
  data.Bold = true;
  GameObject& ui = world().CreateGameObject("UI");
  GameObject& praise = world().Instantiate(PraiseContent::PraiseText(data), &ui);
  EXPECT_EQ(praise.GetComponent<Engine::RectTransform>()->sizeDelta(),
            Engine::Vector2(500.0f, 120.0f));
  ASSERT_NE(praise.GetComponent<Engine::Text>(), nullptr);
  EXPECT_EQ(praise.GetComponent<Engine::Text>()->fontSize(), 70);
  EXPECT_EQ(praise.GetComponent<Engine::Text>()->fontStyle(), Engine::FontStyle::Bold);
  const auto* outline = praise.GetComponent<Engine::Shadow>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->effectColor(), data.TextEffect->Color);

  // Only the effect's own values (the older form of the template): the default layout, plain.
  GameObject& plain =
      world().Instantiate(PraiseContent::PraiseText(
                              static_cast<const ZR::Game::UI::RewardEffectV4::SettingsData&>(data)),
                          &ui);
  // The values passed in came from data with a size of 500 by 120 and bold text, but were handed
  // over as their base type. Getting the default size and a normal font shows that the layout
  // fields were not used.
  EXPECT_EQ(plain.GetComponent<Engine::RectTransform>()->sizeDelta(), PraiseTextData().Size);
  EXPECT_EQ(plain.GetComponent<Engine::Shadow>(), nullptr);
  EXPECT_EQ(plain.GetComponent<Engine::Text>()->fontStyle(), Engine::FontStyle::Normal);
}

TEST_F(LookContentTest, StoneSignsAreUnlitAndSizedAndTiltedByTheValues) {
  RunningTemplateData data = RunningContent::LoadTemplateData(assets);
  ASSERT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  // Size and tilt are set here instead of taken from the file, so the scale and angle below can be
  // worked out by hand.
  data.Step.SignSize = 1.5f;
  data.Step.SignTilt = 30.0f;
  GameObject& stone = world().Instantiate(RunningContent::Step(data));
  const GameObject* sign = nullptr;
  for (const Engine::MeshRenderer* renderer :
       stone.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
    // The sign is found by its object name among all the stone's renderers, so renaming that
    // object in the template makes the null check below fail.
    if (renderer->gameObject().name() == "Picture") sign = &renderer->gameObject();
  }
  ASSERT_NE(sign, nullptr);
  const auto* renderer = sign->GetComponent<Engine::MeshRenderer>();
  ASSERT_TRUE(renderer->sharedMaterial());
  // rfind with a start of 0 can match only at the beginning, so this asks whether the shader's
  // name starts with the prefix; any unlit shader will do.
  EXPECT_EQ(renderer->sharedMaterial()->shader().rfind("Unlit/", 0), 0u)
      << renderer->sharedMaterial()->shader();
  // The size widens x and y only; the depth stays at 1.
  EXPECT_EQ(sign->transform().localScale(), Engine::Vector3(1.5f, 1.5f, 1.0f));
  // Leaning back: the sign's face turns up towards a camera above the track.
  const Engine::Vector3 facing = -sign->transform().forward();
  EXPECT_NEAR(facing.y, std::sin(30.0f * 3.14159265f / 180.0f), 1e-3f);
  EXPECT_LT(facing.z, 0.0f) << "still facing back down the track";
}

TEST_F(LookContentTest, AFreshSkinsFeetStayOnTheGroundBeneathItsBody) {
  const CharacterContent content(CharacterContent::Sources::Load(assets));
  GameObject& skinObject = world().Instantiate(content.SkinTemplate());
  auto* skin = skinObject.GetComponent<ZR::Game::Characters::SkinBase>();
  ASSERT_NE(skin, nullptr);
  ZR::Game::Characters::CharacterFoot* feet[] = {skin->LeftFoot(), skin->RightFoot()};
  std::vector<Engine::Vector3> start;
  for (auto* foot : feet) {
    ASSERT_NE(foot, nullptr);
    // Recorded before any frame runs, so that a drop in the very first physics step is noticed as
    // well.
    start.push_back(foot->transform().position());
  }
  RunFrames(60);  // past the moment the feet are made kinematic
  for (size_t i = 0; i < 2; ++i) {
    const Engine::Vector3 now = feet[i]->transform().position();
    // The distance covers all directions, so a foot sliding sideways fails just like one that
    // falls.
    EXPECT_LT(Engine::Vector3::Distance(now, start[i]), 0.01f) << "foot " << i << " did not drop";
    // The movement check alone would pass for feet that start under the ground or hang in the air
    // and stay there. These two limits hold the height itself between 0 and 0.2.
    EXPECT_GE(now.y, 0.0f) << "on the ground, not under it";
    EXPECT_LT(now.y, 0.2f);
  }
}

}  // namespace
