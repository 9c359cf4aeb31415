// Building the drawing tutorial.
#include "game/content/TutorialContent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "game/content/ScreensContent.h"
#include "game/tutorial/DrawGestureTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialFollowUI.h"
#include "game/ui/screens/ScreenTutorial.h"

namespace ZR::Game::Content {

namespace {

using Engine::GameObject;

// The hint sprite's picture: a plain square, tinted by its colour.
constexpr float kSpritePixels = 100.0f;
// Width and height given to the hand's texture, in pixels. The hand's size on screen comes from
// HandSize, so changing this number does not resize it there.
constexpr int kHandPixels = 128;
// The hint sprite is drawn after everything else of the scene.
constexpr int kSpriteSortingOrder = 1000;

// Makes one hint under the screen root and returns its follower by reference, since Build needs
// both the follower and, through it, the object for the controller. The caption, the rect and the
// follower all sit on the same object, so moving m_Self moves the text with it.
UI::TutorialFollowUI& hint(GameObject& i_ScreenRoot, const char* i_Name,
                           const TutorialHintData& i_Data) {
  GameObject& object = i_ScreenRoot.world().CreateGameObject(i_Name, &i_ScreenRoot);
  Engine::RectTransform& rect = ScreensContent::Place(object, i_Data.Position, i_Data.Size);
  ScreensContent::AddCaption(object, i_Data.Text, i_Data.FontSize, Engine::Color::white())
      .SetFontStyle(Engine::FontStyle::Bold);
  auto& follow = object.AddComponent<UI::TutorialFollowUI>();
  // With the record's defaults (FollowX true, FollowY false) the hint tracks its target sideways
  // only.
  follow.m_FollowX = i_Data.FollowX;
  follow.m_FollowY = i_Data.FollowY;
  follow.m_Self = &rect;
  // Looked up on the screen root, the object the hint was just created under, so m_Self and
  // m_Parent are a true child and parent pair.
  follow.m_Parent = i_ScreenRoot.GetComponent<Engine::RectTransform>();
  return follow;
}

}  // namespace

TutorialContentData TutorialContent::LoadData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<TutorialContentData>(TutorialContentData::kAssetPath);
}

// Builds from the leaves up: sprite, line and hand, demonstration, hints, controller, and the
// tutorial last, because each later part stores pointers to earlier ones. The handles are filled
// along the way, so a part that was not built leaves its handle empty.
TutorialHandles TutorialContent::Build(Engine::World& i_World, Engine::Camera* i_WorldCamera,
                                       const ScreenHandles& i_TutorialScreen,
                                       const Data::GestureJudge& i_Gestures,
                                       const TutorialContentData& i_Data,
                                       const Data::TutorialData& i_Pacing) {
  TutorialHandles handles;
  // Leaves before anything is created: without the screen there is no hint sprite either, even if
  // a camera was given, and every handle is empty.
  if (!i_TutorialScreen.Root) return handles;
  GameObject& screenRoot = i_TutorialScreen.Root->gameObject();
  // Null when the screen is of another type; the build still goes on and the tutorial then
  // receives a null m_ScreenTutorial.
  auto* screen = dynamic_cast<UI::ScreenTutorial*>(i_TutorialScreen.Screen.Get());

  // The hint sprite hangs in front of the world camera and moves with it.
  GameObject* hintRoot = nullptr;
  if (i_WorldCamera != nullptr) {
    hintRoot = &i_World.CreateGameObject("TutorialHint", &i_WorldCamera->gameObject());
    hintRoot->transform().SetLocalPosition({0.0f, 0.0f, i_Data.SpriteDistance});
    // SpriteScale can be the side in world units only while the unscaled square is one unit wide,
    // so a change of kSpritePixels would change the size of the hint as well.
    hintRoot->transform().SetLocalScale({i_Data.SpriteScale, i_Data.SpriteScale, 1.0f});
    auto& sprite = hintRoot->AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(
        std::make_shared<const Engine::Sprite>("tutorial_hint", kSpritePixels, kSpritePixels));
    sprite.SetColor(i_Data.SpriteColor);
    sprite.SetSortingOrder(kSpriteSortingOrder);
    // Hidden from the start. The tutorial gets this object as m_Root below.
    hintRoot->SetActive(false);
    handles.Sprite = &sprite;
  }

  // The demonstration: the drawn line under the hand, both centred on its square.
  GameObject& demo = i_World.CreateGameObject("DrawGestureTutorial", &screenRoot);
  // The first listed position serves as the starting place. An empty list is allowed and gives the
  // zero position, as front() on an empty vector is undefined.
  const Engine::Vector2 start = i_Data.DrawAreaPositions.empty()
                                    ? Engine::Vector2{}
                                    : i_Data.DrawAreaPositions.front().Position;
  // One number gives both sides, so 500 makes a 500 by 500 square. The same number goes into
  // m_Size below, which keeps the shape and its rect in step.
  Engine::RectTransform& self = ScreensContent::Place(demo, start, {i_Data.Size, i_Data.Size});
  // Created before the hand because later siblings are drawn over earlier ones; swapping the two
  // would put the line on top of the hand.
  GameObject& lineObject = i_World.CreateGameObject("Line", &demo);
  ScreensContent::Stretch(lineObject);
  auto& line = lineObject.AddComponent<Engine::UILineRenderer>();
  line.SetLineThickness(i_Data.LineThickness);
  line.SetLineJoins(Engine::UILineRenderer::JoinType::Round);
  line.SetLineCaps(Engine::UILineRenderer::CapType::Round);
  line.SetColor(i_Data.LineColor);
  // The line is stretched over the demonstration's square, so as a raycast target it would take
  // the strokes meant for the drawing zone beneath.
  line.SetRaycastTarget(false);
  GameObject& handObject = i_World.CreateGameObject("Hand", &demo);
  Engine::RectTransform& handRect = ScreensContent::Place(handObject, {}, i_Data.HandSize);
  auto& hand = handObject.AddComponent<Engine::Image>();
  hand.SetSprite(std::make_shared<const Engine::Sprite>(
      std::make_shared<const Engine::Texture>(i_Data.HandTexture, kHandPixels, kHandPixels)));
  hand.SetColor(i_Data.HandColor);
  hand.SetRaycastTarget(false);
  auto& demonstration = demo.AddComponent<UI::DrawGestureTutorial>();
  demonstration.Self = &self;
  demonstration.m_HandImage = &hand;
  demonstration.m_HandRectTransform = &handRect;
  demonstration.m_UILineRenderer = &line;
  demonstration.m_DelayToShow = i_Data.DelayToShow;
  demonstration.m_DelayToHide = i_Data.DelayToHide;
  demonstration.m_Velocity = i_Data.Velocity;
  demonstration.m_Size = i_Data.Size;
  demonstration.SetGestures(i_Gestures);
  handles.Demonstration = &demonstration;
  handles.Line = &line;

  // The hints and the screen's layout per mini-game.
  UI::TutorialFollowUI& top = hint(screenRoot, "HintTop", i_Data.HintTop);
  UI::TutorialFollowUI& bottom = hint(screenRoot, "HintBottom", i_Data.HintBottom);
  auto& controller = screenRoot.AddComponent<UI::TutorialUIController>();
  // The same two hints are handed over twice, as followers here and as whole objects below, so
  // replacing one means changing both places.
  controller.m_Hints = {&top, &bottom};
  controller.m_HintTop = &top.gameObject();
  controller.m_HintBottom = &bottom.gameObject();
  controller.m_DrawGestureTutorial = &demonstration;
  controller.m_DrawAreaPositionData = i_Data.DrawAreaPositions;
  handles.Controller = &controller;

  // The tutorial wakes once it knows its sprite (its first reset keeps the sprite's colour).
  GameObject& object = i_World.CreateGameObject("Tutorial");
  // Switched off before AddComponent, since a component added to an active object would wake at
  // once with its fields still unset.
  object.SetActive(false);
  auto& tutorial = object.AddComponent<Objects::Tutorial>();
  // The root and the sprite renderer come from the same camera branch, so they are either both set
  // or both null.
  tutorial.m_Root = hintRoot;
  tutorial.m_SpriteRenderer = handles.Sprite;
  tutorial.m_ScreenTutorial = screen;
  tutorial.SetData(i_Pacing);
  // Wakes the tutorial. Any new field it reads on waking has to be assigned above this line.
  object.SetActive(true);
  handles.Tutorial = &tutorial;
  return handles;
}

void DescribeRecord(Engine::RecordSchema<TutorialHintData>& r) {
  r.Field("Text", &TutorialHintData::Text);
  r.Field("Position", &TutorialHintData::Position);
  r.Field("Size", &TutorialHintData::Size);
  r.Field("FontSize", &TutorialHintData::FontSize).Min(1);
  r.Field("FollowX", &TutorialHintData::FollowX);
  r.Field("FollowY", &TutorialHintData::FollowY);
}

void DescribeRecord(Engine::RecordSchema<TutorialContentData>& r) {
  r.Field("DelayToShow", &TutorialContentData::DelayToShow).Min(0.0f);
  r.Field("DelayToHide", &TutorialContentData::DelayToHide).Min(0.0f);
  // Min lets its own bound through, so a value that must be strictly above 0 uses Check instead.
  r.Field("Velocity", &TutorialContentData::Velocity)
      .Check([](float v) { return v > 0.0f; }, "the hand needs a speed above 0");
  r.Field("Size", &TutorialContentData::Size)
      .Check([](float v) { return v > 0.0f; }, "the demonstration needs a size above 0");
  r.Field("LineThickness", &TutorialContentData::LineThickness).Min(0.0f);
  r.Field("LineColor", &TutorialContentData::LineColor);
  r.Field("HandSize", &TutorialContentData::HandSize);
  r.Field("HandColor", &TutorialContentData::HandColor);
  r.Field("HandTexture", &TutorialContentData::HandTexture).NonEmpty();
  // May be empty; Build then places the demonstration at the zero position.
  r.Field("DrawAreaPositions", &TutorialContentData::DrawAreaPositions);
  r.Field("HintTop", &TutorialContentData::HintTop);
  r.Field("HintBottom", &TutorialContentData::HintBottom);
  r.Field("SpriteColor", &TutorialContentData::SpriteColor);
  r.Field("SpriteDistance", &TutorialContentData::SpriteDistance)
      .Check([](float v) { return v > 0.0f; }, "the hint sprite hangs in front of the camera");
  // Zero is accepted here, unlike for the distance, and shrinks the sprite to nothing.
  r.Field("SpriteScale", &TutorialContentData::SpriteScale).Min(0.0f);
}

}  // namespace ZR::Game::Content
