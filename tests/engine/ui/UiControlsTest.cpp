// Buttons, input fields, images and labels as the player and the front end meet them: taps and
// typing fed through Input, and the dirty flags and sizes the front end reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Button;
using Engine::Image;
using Engine::InputField;
using Engine::KeyCode;
using Engine::RectTransform;
using Engine::Vector2;

// Each test drives the controls through the input device and then steps the world, because device
// state is only acted on when a frame runs. The event system and the canvas are made in SetUp,
// before the controls that rely on them.
class UiControlsTest : public UiTest::UiScene {
 protected:
  void SetUp() override {
    // The base resets the screen first, so the canvas is built on a screen that no earlier test
    // has changed.
    UiScene::SetUp();
    world.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    canvas = &MakeCanvas();
  }

  // A control with an image to catch the pointer, centred at pixel (360 + x, 640).
  template <class T>
  T& Control(const std::string& name, float x) {
    // Anchors and pivot keep their centred defaults, so x is an offset from the middle of the 720
    // pixel wide screen: -200 puts the centre at 160, and the control spans 110 to 210.
    RectTransform& rt =
        MakeRect(name, canvas->gameObject(), {.anchoredPosition = {x, 0}, .sizeDelta = {100, 100}});
    rt.gameObject().AddComponent<Image>();
    return rt.gameObject().AddComponent<T>();
  }

  Engine::InputDevice& device() { return Engine::Input::Of(world).device(); }
  void Pointer(Vector2 p, bool down) {
    device().SetPointer(p, down);
    world.RunFrames(1);
  }
  // Press and release need a frame each; set within one frame, the second state would overwrite
  // the first before anything saw it.
  void Tap(Vector2 p) {
    Pointer(p, true);
    Pointer(p, false);
  }
  void Type(const std::string& text) {
    device().TypeText(text);
    world.RunFrames(1);
  }
  // The release gets its own frame so that calling this again with the same key counts as a new
  // press, as the repeated Backspaces below need.
  void Key(KeyCode key) {
    device().PressKey(key);
    world.RunFrames(1);
    device().ReleaseKey(key);
    world.RunFrames(1);
  }

  Engine::Canvas* canvas = nullptr;
};

TEST_F(UiControlsTest, ButtonClicksOnlyWhenInteractable) {
  Button& button = Control<Button>("Play", 0);
  int clicks = 0, downs = 0;
  button.onClick.Add([&] { ++clicks; });
  button.onPointerDown.Add([&] { ++downs; });

  Pointer({360, 640}, true);
  EXPECT_EQ(downs, 1) << "the press fires at once";
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.isPointerDown());
  Pointer({360, 640}, false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isPointerDown());

  Pointer({360, 640}, true);
  // This point lies outside the button's 310 to 410 span. The press still counts, so downs reaches
  // 2, but the click needs the release on the button too.
  Pointer({600, 200}, false);  // released away from the button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 2);

  button.SetInteractable(false);
  Tap({360, 640});
  // Click() called from code obeys the interactable flag just as a tap does.
  button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 2);

  button.SetInteractable(true);
  // The group sits on the canvas object, the button's parent, so this checks that the flag reaches
  // down the hierarchy.
  auto& group = canvas->gameObject().AddComponent<Engine::CanvasGroup>();
  group.SetInteractable(false);
  Tap({360, 640});
  EXPECT_EQ(clicks, 1) << "a group above that is not interactable switches the button off";
  group.SetInteractable(true);
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, InputFieldEditsWhileFocused) {
  InputField& field = Control<InputField>("Name", -200);
  Control<Button>("Elsewhere", 200);
  auto& labelGo = world.CreateGameObject("Label", &field.gameObject());
  auto& label = labelGo.AddComponent<Engine::Text>();
  field.SetTextComponent(&label);
  // The limit counts characters, not bytes: the full text below is five characters in six bytes.
  field.SetCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

  Type("ignored");
  EXPECT_EQ(field.text(), "") << "typing reaches a focused field only";
  Tap({160, 640});
  ASSERT_TRUE(field.isFocused());
  Type("J\xC3\xB6");  // J, o umlaut: two characters, three bytes
  // Newline and tab are dropped, and e, x and y bring the two characters already there to five, so
  // z and w are cut off.
  Type("e\nx\tyzw");  // control characters never enter; the limit stops at five characters
  // The literal is split because a hex escape takes every hex digit that follows: written
  // together, the e would become part of the escape.
  EXPECT_EQ(field.text(),
            "J\xC3\xB6"
            "exy");
  EXPECT_EQ(label.text(), field.text());
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "J\xC3\xB6");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "J") << "Backspace removes a whole character, not a byte";
  Key(KeyCode::Return);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"J"});
  // There is one entry for each typed batch, however many characters it holds, and one for each
  // Backspace. The text typed without focus and the Return key add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"J\xC3\xB6",
                                               "J\xC3\xB6"
                                               "exy",
                                               "J\xC3\xB6"
                                               "ex",
                                               "J\xC3\xB6"
                                               "e",
                                               "J\xC3\xB6", "J"}));

  // Focus again, type, then press elsewhere: the edit ends with the typed text.
  Tap({160, 640});
  ASSERT_TRUE(field.isFocused());
  // Typing after a new focus appends to the existing text, so "J" becomes "Jan" rather than being
  // replaced.
  Type("an");
  Tap({560, 640});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends.back(), "Jan");

  // Escape ends the edit and restores the text the field had when focused.
  Tap({160, 640});
  Type("ek");
  // The text had grown to "Janek". Escape puts back "Jan" and still fires onEndEdit, which makes
  // the third entry after "J" and "Jan".
  Key(KeyCode::Escape);
  EXPECT_EQ(field.text(), "Jan");
  EXPECT_EQ(ends.back(), "Jan");
  EXPECT_EQ(ends.size(), 3u);
}

TEST_F(UiControlsTest, InputFieldLimitAndProgrammaticText) {
  InputField& field = Control<InputField>("Name", 0);
  int changes = 0;
  field.onValueChanged.Add([&](const std::string&) { ++changes; });
  field.SetText("Player");
  field.SetText("Player");
  EXPECT_EQ(changes, 1) << "setting the same text is no change";
  field.SetTextWithoutNotify("Quiet");
  EXPECT_EQ(changes, 1);
  // Lowering the limit trims the text already in the field and reports it as a change. The result
  // also proves that the silent call before did store "Quiet".
  field.SetCharacterLimit(3);
  EXPECT_EQ(field.text(), "Qui");
  EXPECT_EQ(changes, 2);
  // A limit of zero does not mean an empty field: both characters set next are kept.
  field.SetCharacterLimit(0);
  field.SetText("\xE2\x82\xAC\xE2\x82\xAC");  // two euro signs
  EXPECT_EQ(InputField::CharacterCount(field.text()), 2);
  // Each euro sign takes three bytes. The cut falls between characters, so three of the six bytes
  // remain and the text is still valid UTF-8.
  field.SetCharacterLimit(1);
  EXPECT_EQ(field.text(), "\xE2\x82\xAC");

  // A focused field that goes away ends its edit.
  int ends = 0;
  field.onEndEdit.Add([&](const std::string&) { ++ends; });
  Tap({360, 640});
  ASSERT_TRUE(field.isFocused());
  // No frame runs after this, so the edit must end and the selection must clear inside the
  // SetActive call itself.
  field.gameObject().SetActive(false);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(UiControlsTest, ImageFillAndNativeSize) {
  // Control() adds an Image beside every control it makes; the button only serves to get one here.
  Image& image = *Control<Button>("Bar", 0).gameObject().GetComponent<Image>();
  image.ClearDirty();
  image.SetFillAmount(1.0f);
  EXPECT_FALSE(image.isVerticesDirty()) << "an unchanged value dirties nothing";
  // Values are held to 0..1. 1.7 becomes the 1 already stored, while -0.5 becomes 0, a real change
  // that touches the geometry but not the material.
  image.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  EXPECT_TRUE(image.isVerticesDirty());
  EXPECT_FALSE(image.isMaterialDirty());
  // The method is set before the origin because the valid origins depend on it; with two ends to
  // start from, 3 ends up as 1.
  image.SetFillMethod(Image::FillMethod::Horizontal);
  image.SetFillOrigin(3);
  EXPECT_EQ(image.fillOrigin(), 1) << "horizontal fills start left or right";

  auto texture = std::make_shared<Engine::Texture>("coins", 256, 128);
  auto sprite = std::make_shared<Engine::Sprite>(texture);
  image.ClearDirty();
  image.SetSprite(sprite);
  EXPECT_TRUE(image.isMaterialDirty());
  EXPECT_EQ(image.mainTexture(), texture);
  RectTransform& rt = image.rectTransform();
  // The anchors start stretched to show that SetNativeSize brings them together; only then does
  // sizeDelta equal the full size.
  rt.SetAnchors({0, 0}, {1, 1});
  image.SetNativeSize();
  EXPECT_EQ(rt.anchorMax(), rt.anchorMin());
  EXPECT_EQ(rt.sizeDelta(), Vector2(256, 128));
  EXPECT_EQ(rt.rect().size(), Vector2(256, 128));

  // A sprite authored at 200 pixels per unit shows at half size against the reference 100.
  auto dense = std::make_shared<Engine::Sprite>(*sprite);
  // The size is pixels times reference over sprite density: 256 * 100 / 200 = 128 and 128 * 100 /
  // 200 = 64.
  dense->pixelsPerUnit = 200;
  image.SetSprite(dense);
  image.SetNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vector2(128, 64));
  auto& scaler = canvas->gameObject().AddComponent<Engine::CanvasScaler>();
  // The canvas's reference replaces the default 100, giving 256 * 400 / 200 = 512 and 128 * 400 /
  // 200 = 256.
  scaler.SetReferencePixelsPerUnit(400);
  image.SetNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vector2(512, 256));
}

TEST_F(UiControlsTest, GraphicColourAndDrawnAlpha) {
  RectTransform& rt = MakeRect("Caption", canvas->gameObject());
  auto& text = rt.gameObject().AddComponent<Engine::Text>();
  text.ClearDirty();
  text.SetText("Level {0}");
  EXPECT_TRUE(text.isVerticesDirty());
  text.ClearDirty();
  text.SetColor(Engine::Color(1, 0, 0, 0.5f));
  EXPECT_TRUE(text.isVerticesDirty());
  auto& group = canvas->gameObject().AddComponent<Engine::CanvasGroup>();
  // The group's alpha multiplies the graphic's own, 0.5 * 0.5 = 0.25, and leaves the colour
  // channels alone.
  group.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(text.drawnColor().a, 0.25f);
  EXPECT_FLOAT_EQ(text.drawnColor().r, 1.0f);
  EXPECT_EQ(text.canvas(), canvas);
}

}  // namespace
