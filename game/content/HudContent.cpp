// Building the round's widgets.
#include "game/content/HudContent.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreensContent.h"
#include "game/ui/buttons/ButtonMusic.h"
#include "game/ui/buttons/ButtonSound.h"
#include "game/ui/buttons/ButtonVibration.h"
#include "game/ui/hud/LevelProgress.h"
#include "game/ui/hud/LevelProgressController.h"
#include "game/ui/hud/LevelText.h"
#include "game/ui/hud/PlayerNameInput.h"
#include "game/ui/hud/QualifiedCountText.h"
#include "game/ui/hud/RoundText.h"
#include "game/ui/hud/VideoFinger.h"

namespace ZR::Game::Content {

namespace {

using Engine::GameObject;

// Turns the HUD values into two trees of game objects, one under the game root and one under the
// welcome root, and returns references to the components it made. Each widget takes the same path:
// placed() makes a child with its record's rectangle, caption() or panel() adds what is drawn, and
// a UI component is pointed at those parts through its public fields. The two DescribeRecord
// functions tie the same structs to their names in the data and refuse values that no widget can
// use.
const Engine::Color kWhite = Engine::Color::white();

// Raycasts are turned off so that a backdrop does not take touches meant for something else. A
// caller that needs them turns them on again through the returned image, as the name field does.
Engine::Image& panel(GameObject& i_Object, Engine::Color i_Color) {
  auto& image = i_Object.AddComponent<Engine::Image>();
  image.SetColor(i_Color);
  image.SetRaycastTarget(false);
  return image;
}

// Reads only Position and Size. Text and FontSize are left to caption(), so the same record can be
// passed to both.
GameObject& placed(GameObject& i_Parent, const char* i_Name, const HudElementData& i_Data) {
  GameObject& object = i_Parent.world().CreateGameObject(i_Name, &i_Parent);
  ScreensContent::Place(object, i_Data.Position, i_Data.Size);
  return object;
}

// Reads only Text and FontSize, so a caller can change the wording in a copy of the record without
// touching the layout.
Engine::Text& caption(GameObject& i_Object, const HudElementData& i_Data) {
  Engine::Text& text = ScreensContent::AddCaption(i_Object, i_Data.Text, i_Data.FontSize, kWhite);
  text.SetFontStyle(Engine::FontStyle::Bold);
  return text;
}

// A switch: its picture (the sprite of its state at its native size) with its name over it. The
// muted sprite is smaller, so the state reads even before there is art for it.
template <class TButton>
TButton& settingsButton(GameObject& i_Parent, const char* i_Name, const char* i_Label,
                        const HudData& i_Data, int i_Index) {
  // A copy, because the shift belongs to this switch alone. With the default values the three
  // switches land at x = -250, -138 and -26; each is 96 wide, which leaves a gap of 16 between
  // them.
  HudElementData place = i_Data.Settings;
  place.Position.x += i_Data.SettingsSpacing * static_cast<float>(i_Index);
  GameObject& object = placed(i_Parent, i_Name, place);
  auto& image = object.AddComponent<Engine::Image>();
  image.SetColor(i_Data.SettingsColor);
  object.AddComponent<Engine::Button>();
  GameObject& label = i_Parent.world().CreateGameObject("Caption", &object);
  ScreensContent::Stretch(label);
  // Only the font size of the shared record matters here: its text is replaced by the switch's own
  // label, so a Text given under Settings is not shown.
  HudElementData text = i_Data.Settings;
  text.Text = i_Label;
  caption(label, text);
  // TButton needs public Image, NormalImage and MuteImage members and a Refresh() that takes no
  // arguments. A new kind of switch that lacks one of them fails to compile.
  auto& button = object.AddComponent<TButton>();
  button.Image = &image;
  const Engine::Vector2 size = i_Data.Settings.Size;
  button.NormalImage = std::make_shared<const Engine::Sprite>(i_Name, size.x, size.y);
  // Three quarters of the normal size: 72 by 72 for the default 96 by 96. The sprite's name is the
  // object's name with "Off" added, such as "MusicOff".
  button.MuteImage = std::make_shared<const Engine::Sprite>(std::string(i_Name) + "Off",
                                                            size.x * 0.75f, size.y * 0.75f);
  // Comes last, once the image and both sprites are set, so that the switch has everything it
  // needs to show its state.
  button.Refresh();
  return button;
}

}  // namespace

// Both roots must belong to the same world, because the world of i_GameRoot also creates the
// objects nested under the welcome root. Nothing checks for widgets built earlier, so a second
// call adds a second set.
HudHandles HudContent::Build(GameObject& i_GameRoot, GameObject& i_WelcomeRoot,
                             const HudData& i_Data) {
  Engine::World& world = i_GameRoot.world();
  HudHandles handles;

  // The game screen: the round, the counter and, in the race, the bar.
  {
    GameObject& round = placed(i_GameRoot, "RoundCaption", i_Data.Round);
    auto& text = round.AddComponent<UI::RoundText>();
    // The label starts with the record's raw text, "ROUND {0}" by default; the placeholder is not
    // filled in here.
    text.m_Text = &caption(round, i_Data.Round);
    handles.Round = &text;
  }
  {
    GameObject& counter = placed(i_GameRoot, "QualifiedCounter", i_Data.Qualified);
    panel(counter, i_Data.PanelColor);
    GameObject& label = world.CreateGameObject("Caption", &counter);
    auto& labelRect = Engine::RectTransform::Ensure(label);
    // Caption and number share the panel at 65% of its width. A size delta of zero makes each fill
    // exactly its anchored part, so the default 380 pixels split into 247 and 133. The 0.65 here
    // and the one for the count must change together.
    labelRect.SetAnchors({0.0f, 0.0f}, {0.65f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    caption(label, i_Data.Qualified);
    GameObject& count = world.CreateGameObject("Count", &counter);
    auto& countRect = Engine::RectTransform::Ensure(count);
    countRect.SetAnchors({0.65f, 0.0f}, {1.0f, 1.0f});
    countRect.SetSizeDelta({0.0f, 0.0f});
    HudElementData number = i_Data.Qualified;
    // The copy keeps the font size but drops the wording; otherwise the number's place would start
    // out repeating "QUALIFIED".
    number.Text.clear();
    auto& text = count.AddComponent<UI::QualifiedCountText>();
    text.m_Text = &caption(count, number);
    handles.Qualified = &text;
  }
  {
    // The holder stays; the bar under it shows in the race only.
    GameObject& holder = placed(i_GameRoot, "ProgressHolder", i_Data.Progress);
    GameObject& bar = world.CreateGameObject("ProgressBar", &holder);
    ScreensContent::Stretch(bar);
    panel(bar, i_Data.PanelColor);
    GameObject& fillObject = world.CreateGameObject("Fill", &bar);
    ScreensContent::Stretch(fillObject);
    Engine::Image& fill = panel(fillObject, i_Data.ProgressColor);
    // The fill keeps the full width of the bar, and its fill amount decides how much of it is
    // drawn, so progress never resizes the object. It starts empty.
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0.0f);
    auto& progress = bar.AddComponent<UI::LevelProgress>();
    progress.m_Progress = &fill;
    // The controller sits on the holder and is given the bar as its root, so hiding the bar leaves
    // the controller's own object active.
    holder.AddComponent<UI::LevelProgressController>().m_Root = &bar;
    handles.Progress = &progress;
    handles.ProgressBar = &bar;
  }

  // The welcome screen: the level, the name and the switches, all above its tap-to-start area.
  {
    GameObject& level = placed(i_WelcomeRoot, "LevelCaption", i_Data.Level);
    auto& text = level.AddComponent<UI::LevelText>();
    text.m_Text = &caption(level, i_Data.Level);
    handles.Level = &text;
  }
  {
    GameObject& name = placed(i_WelcomeRoot, "PlayerName", i_Data.Name);
    Engine::Text& label = caption(name, i_Data.Name);
    GameObject& fieldObject = placed(i_WelcomeRoot, "PlayerNameField", i_Data.NameField);
    // panel() has just turned raycasts off; the field needs them back to be tapped.
    panel(fieldObject, i_Data.PanelColor).SetRaycastTarget(true);
    GameObject& fieldText = world.CreateGameObject("Text", &fieldObject);
    ScreensContent::Stretch(fieldText);
    // Goes straight to AddCaption with an empty string, so the field starts blank, NameField.Text
    // goes unused and the bold style of caption() is not applied.
    Engine::Text& typed =
        ScreensContent::AddCaption(fieldText, "", i_Data.NameField.FontSize, kWhite);
    auto& field = fieldObject.AddComponent<Engine::InputField>();
    field.SetTextComponent(&typed);
    field.SetCharacterLimit(i_Data.NameCharacterLimit);
    // Sits on the name's label, not on the field, and links the two: the label that shows the name
    // and the field where it is typed.
    auto& input = name.AddComponent<UI::PlayerNameInput>();
    input.m_Text = &label;
    input.m_Input = &field;
    handles.Name = &input;
  }
  handles.Music = &settingsButton<UI::ButtonMusic>(i_WelcomeRoot, "Music", "MUSIC", i_Data, 0);
  handles.Sound = &settingsButton<UI::ButtonSound>(i_WelcomeRoot, "Sound", "SOUND", i_Data, 1);
  handles.Vibration =
      &settingsButton<UI::ButtonVibration>(i_WelcomeRoot, "Vibration", "VIBRATE", i_Data, 2);

  // Without the finger, handles.Finger keeps its default value, so a user of the handles must
  // allow for that.
  if (i_Data.ShowFinger) {
    GameObject& area = world.CreateGameObject("FingerArea", &i_GameRoot);
    // The area fills the whole game root and the icon is its child, so the icon's position is
    // relative to that full rectangle.
    Engine::RectTransform& areaRect = ScreensContent::Stretch(area);
    GameObject& icon = world.CreateGameObject("Finger", &area);
    Engine::RectTransform& iconRect = ScreensContent::Place(icon, {0.0f, 0.0f}, i_Data.FingerSize);
    panel(icon, i_Data.FingerColor);
    auto& animator = icon.AddComponent<Engine::Animator>();
    // The controller may be null, in which case the icon is still built and its animator is left
    // without one.
    if (i_Data.FingerController) animator.SetController(i_Data.FingerController);
    auto& finger = area.AddComponent<UI::VideoFinger>();
    finger.m_Animator = &animator;
    finger.m_Icon = &iconRect;
    finger.m_RectTransform = &areaRect;
    handles.Finger = &finger;
  }
  return handles;
}

// The strings are the keys used in the data, so renaming one means changing the data too. Both
// sides of Size must be above zero: 300 by 0 is refused. FontSize must be at least 1 even for a
// widget without text.
void DescribeRecord(Engine::RecordSchema<HudElementData>& r) {
  r.Field("Position", &HudElementData::Position);
  r.Field("Size", &HudElementData::Size)
      .Check([](const Engine::Vector2& v) { return v.x > 0.0f && v.y > 0.0f; },
             "a widget needs a positive width and height");
  r.Field("FontSize", &HudElementData::FontSize).Min(1);
  r.Field("Text", &HudElementData::Text);
}

// FingerController is not bound here, so it has to be set separately before Build. Of the fields
// bound directly, only the character limit has a range: zero passes, a negative number does not.
void DescribeRecord(Engine::RecordSchema<HudData>& r) {
  r.Field("Round", &HudData::Round);
  r.Field("Qualified", &HudData::Qualified);
  r.Field("Progress", &HudData::Progress);
  r.Field("ProgressColor", &HudData::ProgressColor);
  r.Field("PanelColor", &HudData::PanelColor);
  r.Field("Level", &HudData::Level);
  r.Field("Name", &HudData::Name);
  r.Field("NameField", &HudData::NameField);
  r.Field("NameCharacterLimit", &HudData::NameCharacterLimit).Min(0);
  r.Field("Settings", &HudData::Settings);
  r.Field("SettingsSpacing", &HudData::SettingsSpacing);
  r.Field("SettingsColor", &HudData::SettingsColor);
  r.Field("ShowFinger", &HudData::ShowFinger);
  r.Field("FingerSize", &HudData::FingerSize);
  r.Field("FingerColor", &HudData::FingerColor);
}

}  // namespace ZR::Game::Content
