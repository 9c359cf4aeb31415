// The hand's demonstration, frame by frame on real time with the game paused: it traces the
// template's first line at its speed, closes a closed line back to its first point, starts over,
// shows only its waits for a template without lines, and keeps a gesture given while hidden for
// when it is shown.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "game/tutorial/DrawGestureTutorial.h"
#include "tests/game/support/GameTestFixture.h"
#include "tests/game/support/GestureBuilders.h"

namespace {

using ZR::Game::UI::DrawGestureTutorial;
using eType = ZR::Game::Data::GestureType::eType;
using Engine::Vector2;

class DrawGestureTutorialTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    using GestureTest::Line;
    using GestureTest::Pattern;
    ZR::Game::Data::GestureJudge::Entry square{eType::Square, {}, 10, 0.8f};
    square.Patterns = {
        Pattern("square", GestureTest::Gesture({Line({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true)}))};
    ZR::Game::Data::GestureJudge::Entry empty{eType::Z, {}, 10, 0.8f};
    empty.Patterns = {Pattern("nothing", GestureTest::Gesture({}))};
    ZR::Game::Data::GestureJudge::Entry dot{eType::N, {}, 10, 0.8f};
    dot.Patterns = {Pattern("dot", GestureTest::Gesture({Line({{0.5f, 0.5f}})}))};

    object = &world().CreateGameObject("Demo");
    object->SetActive(false);
    Engine::RectTransform& self = Engine::RectTransform::Ensure(*object);
    line = &world().CreateGameObject("Line", object).AddComponent<Engine::UILineRenderer>();
    Engine::GameObject& handObject = world().CreateGameObject("Hand", object);
    hand = &Engine::RectTransform::Ensure(handObject);
    handImage = &handObject.AddComponent<Engine::Image>();
    demo = &object->AddComponent<DrawGestureTutorial>();
    demo->Self = &self;
    demo->m_HandImage = handImage;
    demo->m_HandRectTransform = hand;
    demo->m_UILineRenderer = line;
    demo->m_DelayToShow = 0.5f;
    demo->m_DelayToHide = 1.0f;
    demo->m_Velocity = 2.0f;  // one side of the square in half a second
    demo->SetGestures(ZR::Game::Data::GestureJudge({square, empty, dot}));
    // The game is paused while the tutorial shows; the hand goes on.
    Engine::Time::SetTimeScale(0.0f);
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1.0f);
    GameTestFixture::TearDown();
  }
  void Seconds(float i_Seconds) { RunFrames(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }

  Engine::GameObject* object = nullptr;
  Engine::UILineRenderer* line = nullptr;
  Engine::RectTransform* hand = nullptr;
  Engine::Image* handImage = nullptr;
  DrawGestureTutorial* demo = nullptr;
};

// Corners are placed exactly; the moving hand is checked to within two frames of its travel.
void ExpectNear(Vector2 i_Actual, Vector2 i_Expected, const char* i_What, float i_Within = 1e-3f) {
  EXPECT_NEAR(i_Actual.x, i_Expected.x, i_Within) << i_What;
  EXPECT_NEAR(i_Actual.y, i_Expected.y, i_Within) << i_What;
}
constexpr float kTwoFrames = 2.0f * 500.0f * 2.0f / 60.0f;

TEST_F(DrawGestureTutorialTest, TracesAClosedLineBackToItsStartThenStartsOver) {
  demo->SetGestureData(eType::Square);
  object->SetActive(true);
  EXPECT_FLOAT_EQ(handImage->color().a, 0.0f);
  EXPECT_TRUE(line->Points().empty());
  EXPECT_EQ(demo->DemonstratedGesture(), eType::Square) << "given while hidden, shown on enable";

  Seconds(0.5f);
  RunFrames(1);
  // Template (0, 0) is the square's lower left corner of the 500 square around the middle.
  ExpectNear(hand->anchoredPosition(), {-250.0f, -250.0f}, "the first point", kTwoFrames);
  Seconds(0.25f);
  ExpectNear(hand->anchoredPosition(), {0.0f, -250.0f}, "half way along the first side",
             kTwoFrames);
  EXPECT_NEAR(handImage->color().a, 1.0f, 1e-4f) << "faded in over 0.15 s";
  ASSERT_EQ(line->Points().size(), 2u) << "the start and the moving point";

  // Four sides of half a second each, the last one the closing side.
  Seconds(1.9f);
  RunFrames(2);
  const std::vector<Vector2> drawn = line->Points();
  ASSERT_EQ(drawn.size(), 5u);
  ExpectNear(drawn[1], {250.0f, -250.0f}, "second corner");
  ExpectNear(drawn[2], {250.0f, 250.0f}, "third corner");
  ExpectNear(drawn[3], {-250.0f, 250.0f}, "fourth corner");
  ExpectNear(drawn[4], drawn[0], "closed back to the first point");

  // Held, then the hand fades and the line empties before the next round.
  Seconds(0.5f);
  EXPECT_EQ(line->Points().size(), 5u);
  Seconds(0.6f);
  EXPECT_TRUE(line->Points().empty());
  EXPECT_NEAR(handImage->color().a, 0.0f, 1e-4f);
  Seconds(0.6f);
  EXPECT_EQ(line->Points().size(), 2u) << "the next round has begun";
}

TEST_F(DrawGestureTutorialTest, TemplatesWithoutALineToDrawShowOnlyTheWaits) {
  object->SetActive(true);
  for (eType shape : {eType::Z, eType::N}) {
    demo->SetGestureData(shape);
    for (int i = 0; i < 6; ++i) {
      Seconds(0.5f);
      EXPECT_TRUE(line->Points().empty());
      EXPECT_FLOAT_EQ(handImage->color().a, 0.0f);
    }
  }
  // Unknown and no gestures leave the running demonstration as it was.
  demo->SetGestureData(eType::Square);
  demo->SetGestureData(eType::Circle);
  demo->SetGestureData(eType::None);
  EXPECT_EQ(demo->DemonstratedGesture(), eType::Square);
}

}  // namespace
