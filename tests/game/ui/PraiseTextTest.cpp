// The praise text: created for correct gestures in the race and the pistol duel only, a word and
// a colour that avoid the previous ones (at most five redraws), tilted, popped in by its scale
// steps and gone when they end; the shipped template and values load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/content/PraiseContent.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/effects/EffectsSpawner.h"
#include "game/ui/effects/RewardEffectV4.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Content::PraiseContent;
using ZR::Game::Managers::MiniGamesManager;
using ZR::Game::MiniGames::MiniGameBase;
using ZR::Game::UI::RewardEffectV4;
using eMiniGameType = ZR::Game::Data::GameConstants::eMiniGameType;

// Raises gesture results to see which praise texts the spawner creates, then drives the text
// component directly for its random choice and its animation. The indices last drawn are static
// fields of RewardEffectV4 that outlive its objects, so they are put back to -1, meaning no
// previous draw, both before and after each test. The shipped settings are loaded for each test,
// and tests that need a known outcome replace the lists, the tilt or the scale steps. Where the
// animation is measured, time advances in explicit steps, so the expected scale can be worked out.
class PraiseTextTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    RewardEffectV4::s_LastRandomText = -1;
    RewardEffectV4::s_LastRandomColor = -1;
    settings = PraiseContent::LoadData(Engine::Assets(AssetsDir()));
  }
  void TearDown() override {
    RewardEffectV4::s_LastRandomText = -1;
    RewardEffectV4::s_LastRandomColor = -1;
    GameTestFixture::TearDown();
  }

  // A praise text from the template, not yet started.
  RewardEffectV4& Make(const RewardEffectV4::SettingsData& data) {
    return *world().Instantiate(PraiseContent::PraiseText(data)).GetComponent<RewardEffectV4>();
  }

  RewardEffectV4::SettingsData settings;
};

TEST_F(PraiseTextTest, OnlyCorrectGesturesInTheRaceAndThePistolDuelArePraised) {
  auto& games = world().CreateGameObject("MiniGames").AddComponent<MiniGamesManager>();
  Engine::GameObject& ui = world().CreateGameObject("UI");
  PraiseContent::CreateEffectsSpawner(ui, settings);
  // A frame passes before the baseline is taken, so objects the spawner adds while starting are
  // counted in it.
  RunFrames(1);
  const size_t baseline = ui.childCount();  // the spawner's own object

  struct Case {
    eMiniGameType game;
    bool praised;
  };
  const std::vector<Case> cases = {{eMiniGameType::Running, true},
                                   {eMiniGameType::PistolDuel, true},
                                   {eMiniGameType::MagicDuel, false},
                                   {eMiniGameType::Climbing, false},
                                   {eMiniGameType::BalloonsWar, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ZR::Game::Data::GameConstants::Name(c.game)));
    games.SetMiniGame(c.game);
    MiniGameBase::GestureResultListeners.Raise(false);
    EXPECT_EQ(ui.childCount(), baseline) << "an incorrect gesture creates nothing";
    // No frame runs between the event and the count, so the text must be created, with its word
    // and colour already chosen, while the listeners are being called.
    MiniGameBase::GestureResultListeners.Raise(true);
    ASSERT_EQ(ui.childCount(), baseline + (c.praised ? 1 : 0));
    if (!c.praised) continue;
    const auto* text = ui.GetChild(ui.childCount() - 1)->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    // The static index tells which entry was drawn, so the random word can be checked exactly
    // against the list; the colour is checked in the same way.
    EXPECT_EQ(text->text(),
              settings.m_Textes[static_cast<size_t>(RewardEffectV4::s_LastRandomText)]);
    EXPECT_EQ(text->color(),
              settings.m_Colors[static_cast<size_t>(RewardEffectV4::s_LastRandomColor)]);
    // Removed at once, so that the next row starts from the baseline again. With a deferred
    // removal the old text would still be counted.
    world().DestroyImmediate(ui.GetChild(ui.childCount() - 1));
  }
}

TEST_F(PraiseTextTest, TheWordAndTheColourRarelyRepeatThePreviousOnes) {
  RewardEffectV4::SettingsData data;
  data.m_Textes = {"A", "B"};
  data.m_Colors = {Engine::Color::red(), Engine::Color::green()};
  RewardEffectV4& effect = Make(data);
  int textRepeats = 0;
  int colorRepeats = 0;
  std::string lastText;
  Engine::Color lastColor{};
  // The repeat count scatters by about 3 around its mean of 10, the square root of 640 x 1/64 x
  // 63/64. The limit of 30 is therefore more than six such spreads away, and chance alone hardly
  // breaks it.
  const int praises = 640;
  for (int i = 0; i < praises; ++i) {
    effect.SetRandomText();
    effect.SetRandomColor();
    // The first round is left out because it has no earlier praise to compare with.
    if (i > 0 && effect.Text()->text() == lastText) textRepeats += 1;
    if (i > 0 && effect.Text()->color() == lastColor) colorRepeats += 1;
    lastText = effect.Text()->text();
    lastColor = effect.Text()->color();
  }
  // Of two choices a repeat needs six equal draws in a row: about 10 in 640 praises, where plain
  // draws would repeat about 320 times.
  EXPECT_LE(textRepeats, 30);
  EXPECT_LE(colorRepeats, 30);
}

TEST_F(PraiseTextTest, AnEqualDrawIsRedrawnAtMostFiveTimes) {
  RewardEffectV4::SettingsData data;
  data.m_Textes = {"Only"};
  RewardEffectV4& effect = Make(data);
  // The previous index is set to the only index there is, so each draw equals it and the redraws
  // are used up to their limit.
  RewardEffectV4::s_LastRandomText = 0;
  Engine::Random::InitState(42);
  effect.SetRandomText();
  EXPECT_EQ(effect.Text()->text(), "Only");
  // The next number shows how far the generator has moved. One draw more or fewer inside
  // SetRandomText would put the two runs from the same seed out of step.
  const uint32_t after = Engine::Random::NextUInt32();
  // The same generator drawing one first draw and five redraws, then the next number.
  Engine::Random::InitState(42);
  for (int draw = 0; draw < 1 + RewardEffectV4::k_MaxRedraws; ++draw) Engine::Random::Below(1);
  EXPECT_EQ(after, Engine::Random::NextUInt32()) << "exactly six draws";
}

TEST_F(PraiseTextTest, EmptyListsLeaveTheTextAsItIs) {
  RewardEffectV4& effect = Make({});
  effect.Text()->SetText("before");
  effect.Text()->SetColor(Engine::Color::blue());
  effect.SetRandomText();
  effect.SetRandomColor();
  EXPECT_EQ(effect.Text()->text(), "before");
  EXPECT_EQ(effect.Text()->color(), Engine::Color::blue());
  // No index may be stored when nothing was drawn, or a later praise would avoid an entry that was
  // never shown.
  EXPECT_EQ(RewardEffectV4::s_LastRandomText, -1);
}

TEST_F(PraiseTextTest, ItTiltsPopsInThroughItsStepsAndGoesAway) {
  RewardEffectV4::SettingsData data = settings;
  // Equal ends of the range fix the size of the tilt at 10 degrees. The angle may read back as
  // 350, so the check below turns it into -10 and compares the magnitude.
  data.m_Rotation = {10.0f, 10.0f};
  // Grows to 2 in 0.2 s, waits 0.1 s, then shrinks to nothing in 0.2 s: 0.5 s in all.
  data.m_ScaleAnimationArrayData.m_Steps = {
      {Engine::Vector3{2.0f, 2.0f, 2.0f}, 0.2f, Engine::Tweening::Ease::Linear, 0.0f},
      {Engine::Vector3{0.0f, 0.0f, 0.0f}, 0.2f, Engine::Tweening::Ease::Linear, 0.1f}};
  RewardEffectV4& effect = Make(data);
  // A plain reference would dangle once the effect destroys itself; the Ref turns false instead
  // and can be tested.
  Engine::Ref<Engine::GameObject> object = &effect.gameObject();
  world().Step(1.0f / 60.0f);  // Start
  const float tilt = effect.transform().localEulerAngles().z;
  EXPECT_NEAR(std::fabs(tilt > 180.0f ? tilt - 360.0f : tilt), 10.0f, 1e-3f);
  // The first frame already played 1/60 s of the sequence.
  world().Step(0.1f);
  // About 0.1167 s of the 0.2 s have played, so the linear scale is 2 x 0.1167 / 0.2, roughly
  // 1.167.
  EXPECT_NEAR(effect.transform().localScale().x, 2.0f * (0.1f + 1.0f / 60.0f) / 0.2f, 1e-3f);
  // Brings the total to about 0.2167 s, just past the first step and into the 0.1 s wait of the
  // second.
  world().Step(0.1f);
  EXPECT_NEAR(effect.transform().localScale().x, 2.0f, 1e-3f) << "held in the second step's delay";
  // Five more steps reach about 0.72 s, past the end at 0.5 s. The loop stops as soon as the
  // object is gone.
  for (int i = 0; i < 5 && object; ++i) world().Step(0.1f);
  EXPECT_FALSE(object) << "destroyed when the sequence ends";
}

TEST_F(PraiseTextTest, ScaleStepsApplyTheMultiplier) {
  Engine::GameObject& go = world().CreateGameObject("Scaled");
  ZR::Game::UI::ScaleAnimationArrayData steps;
  // The three axes differ so that each can be seen doubled on its own: (1, 2, 3) with the
  // multiplier 2 ends at (2, 4, 6).
  steps.m_Steps = {{Engine::Vector3{1.0f, 2.0f, 3.0f}, 0.1f, Engine::Tweening::Ease::Linear, 0.0f}};
  EXPECT_EQ(steps.StepCount(), 1);
  steps.Start(go.transform(), 2.0f);
  for (int i = 0; i < 3; ++i) world().Step(0.1f);
  EXPECT_EQ(go.transform().localScale(), (Engine::Vector3{2.0f, 4.0f, 6.0f}));
}

}  // namespace
