// Building the round's screens from their settings.
#include "game/content/ScreensContent.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/AssetLimits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tournament/GameCycleManager.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/roulette/MiniGameIcon.h"
#include "game/ui/screens/MenuScreensRefs.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenGameWin.h"
#include "game/ui/screens/ScreenLevelFail.h"
#include "game/ui/screens/ScreenLevelWin.h"
#include "game/ui/screens/ScreenLobbyInfo.h"
#include "game/ui/screens/ScreenSearchNewMiniGame.h"
#include "game/ui/screens/ScreenTimer.h"
#include "game/ui/screens/ScreenTop.h"
#include "game/ui/screens/ScreenTutorial.h"
#include "game/ui/screens/ScreenWelcomeLobby.h"
#include "game/ui/screens/TapToStart.h"

namespace ZR::Game::Content {

// The screens, the roulette's icons and the countdown are the interface's own classes.
using namespace UI;

namespace {

using Engine::AssetLimits::kLargestFontSize;
using Engine::AssetLimits::kLongestWaitSeconds;

// Builds one designer element as a rectangle with an optional picture and an optional caption. The
// MenuObject goes on the outer object, so its show and hide animations belong to the element as a
// whole, even when the caption lives on a child.
void BuildElement(Engine::GameObject& i_Root, const ScreenElementData& i_Data) {
  Engine::World& world = i_Root.world();
  Engine::GameObject& object = world.CreateGameObject(i_Data.Name, &i_Root);
  ScreensContent::Place(object, i_Data.Position, i_Data.Size);
  if (i_Data.Background) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(*i_Data.Background);
    // Pictures let the pointer through as captions do; otherwise a background would swallow taps
    // meant for a control beneath it, such as the welcome lobby's TapToStart.
    image.SetRaycastTarget(false);
  }
  if (!i_Data.Text.empty()) {
    // A picture and a caption on one object would share one fade; the caption gets its own.
    Engine::GameObject& holder =
        i_Data.Background ? world.CreateGameObject("Caption", &object) : object;
    // Only the separate caption object needs this. Without a background the holder is the element
    // itself, and stretching it would throw away the position and size set by Place.
    if (i_Data.Background) ScreensContent::Stretch(holder);
    Engine::Text& caption =
        ScreensContent::AddCaption(holder, i_Data.Text, i_Data.FontSize, i_Data.TextColor);
    if (i_Data.Bold) caption.SetFontStyle(Engine::FontStyle::Bold);
    if (i_Data.TextEffect) ScreensContent::AddTextEffect(holder, *i_Data.TextEffect);
  }
  auto& element = object.AddComponent<MenuObject>();
  element.m_ShowAnimationOnEnable = i_Data.ShowAnimationOnEnable;
  element.m_ShowAnimation = i_Data.ShowAnimation;
  element.m_HideAnimation = i_Data.HideAnimation;
}

// The screen component sits on an outer object that stays active, while the content hangs under a
// Root child that is switched on and off. Were the component on Root, closing the screen would
// switch off the component that has to open it again. The returned handle points at the content's
// rectangle, and that is where Build adds the roulette, the countdown and the HUD.
template <class TScreen>
ScreenHandles BuildScreen(Engine::GameObject& i_Parent, const ScreenData& i_Data) {
  Engine::World& world = i_Parent.world();
  Engine::GameObject& object = world.CreateGameObject("", &i_Parent);
  ScreensContent::Stretch(object);
  auto& screen = object.AddComponent<TScreen>();
  // Named only now because the name comes from the component, which has to exist first.
  object.SetName(screen.ClassName());
  Engine::GameObject& root = world.CreateGameObject("Root", &object);
  Engine::RectTransform& rootRect = ScreensContent::Stretch(root);
  // Closed until its events open it.
  root.SetActive(false);
  screen.HideOnReset = i_Data.HideOnReset;
  screen.m_ShowEvents = i_Data.ShowEvents;
  screen.m_HideEvents = i_Data.HideEvents;
  screen.m_Root = &root;
  screen.m_DelayToOpen = i_Data.DelayToOpen;
  screen.m_IsUseAnimationOpen = i_Data.IsUseAnimationOpen;
  screen.m_IsUseAnimationClose = i_Data.IsUseAnimationClose;
  // The root is already inactive here, so each element has its animation settings in place before
  // the screen is first opened. Elements are created in the order of the data, which is also their
  // sibling order.
  for (const ScreenElementData& element : i_Data.Elements) BuildElement(root, element);
  return {Engine::Ref<MenuScreenBaseV2>(screen), Engine::Ref<Engine::RectTransform>(rootRect)};
}

}  // namespace

// Anchors on the parent's opposite corners with a zero size delta make the rectangle follow the
// parent's size exactly. Any size or position set before is overwritten.
Engine::RectTransform& ScreensContent::Stretch(Engine::GameObject& i_Object) {
  Engine::RectTransform& rect = Engine::RectTransform::Ensure(i_Object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// Leaves the anchors as they are, so the position counts from whatever anchors the rectangle has.
// Don't combine it with Stretch on one object: between stretched anchors the size is added to the
// parent's, so 100 in a parent 400 wide would give 500.
Engine::RectTransform& ScreensContent::Place(Engine::GameObject& i_Object,
                                             Engine::Vector2 i_Position, Engine::Vector2 i_Size) {
  Engine::RectTransform& rect = Engine::RectTransform::Ensure(i_Object);
  rect.SetSizeDelta(i_Size);
  rect.SetAnchoredPosition(i_Position);
  return rect;
}

Engine::Text& ScreensContent::AddCaption(Engine::GameObject& i_Object, const std::string& i_Text,
                                         int i_FontSize, Engine::Color i_Color) {
  auto& text = i_Object.AddComponent<Engine::Text>();
  text.SetText(i_Text);
  text.SetFontSize(i_FontSize);
  text.SetColor(i_Color);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  // Captions never catch the pointer: a tap goes to the control beneath.
  text.SetRaycastTarget(false);
  return text;
}

// The pointers lead into this object, so the list is good only while these handles live and stay
// in place. Calling it on a temporary leaves them dangling.
std::vector<std::pair<std::string, const ScreenHandles*>> ScreensHandles::All() const {
  return {{"ScreenWelcomeLobby", &WelcomeLobby},
          {"ScreenLobbyInfo", &LobbyInfo},
          {"ScreenSearchNewMiniGame", &SearchNewMiniGame},
          {"ScreenTimer", &Timer},
          {"ScreenGame", &Game},
          {"ScreenTutorial", &Tutorial},
          {"ScreenLevelWin", &LevelWin},
          {"ScreenLevelFail", &LevelFail},
          {"ScreenGameWin", &GameWin},
          {"ScreenTop", &Top}};
}

ScreensData ScreensContent::LoadData(const Engine::Assets& i_Assets) {
  ScreensData data = i_Assets.Load<ScreensData>(ScreensData::kAssetPath);
  // The finger's animator is loaded only when the HUD shows the finger, so its file is not read
  // otherwise. Data obtained in another way than through LoadData has to fill FingerController
  // itself.
  if (data.Hud.ShowFinger) {
    data.Hud.FingerController =
        Engine::LoadAnimatorController(i_Assets.PathOf("animation/finger.json").string());
  }
  return data;
}

// The builder keeps its own copy of the roulette's values, so the prefab can outlive the data it
// was made from. Every instance carries all the pictures and can be switched to another mini-game
// by type without being rebuilt.
Engine::Prefab ScreensContent::IconPrefab(const RouletteData& i_Data) {
  return Engine::Prefab("MiniGameIcon", [i_Data](Engine::GameObject& i_Root) {
    Engine::World& world = i_Root.world();
    Engine::RectTransform& self = Place(i_Root, {0.0f, 0.0f}, i_Data.IconSize);
    auto& icon = i_Root.AddComponent<MiniGameIcon>();
    icon.Self = &self;
    // The pictures all fill the same icon rectangle and lie on top of one another. Each is listed
    // with its mini-game type, which is how the icon tells them apart.
    for (const RouletteIconData& picture : i_Data.Icons) {
      Engine::GameObject& object = world.CreateGameObject(picture.Caption, &i_Root);
      Stretch(object);
      auto& image = object.AddComponent<Engine::Image>();
      image.SetColor(picture.Color);
      image.SetRaycastTarget(false);
      Engine::GameObject& label = world.CreateGameObject("Caption", &object);
      Stretch(label);
      AddCaption(label, picture.Caption, i_Data.IconFontSize, Engine::Color::white());
      if (i_Data.IconTextEffect) AddTextEffect(label, *i_Data.IconTextEffect);
      icon.m_IconsData.push_back({picture.MiniGameType, Engine::Ref<Engine::GameObject>(object)});
    }
    // Has to follow the loop, since the type can only be matched against pictures that are already
    // listed. Running is just the starting type.
    icon.SetMiniGameType(Data::GameConstants::eMiniGameType::Running);
  });
}

// Outline and Shadow are handled through their common Shadow base, so the colour, distance and
// alpha settings are written once for both. Each call adds another component; a caller that may
// meet a caption with an effect has to check first, as ApplyCaptionEffects does.
Engine::Shadow& ScreensContent::AddTextEffect(Engine::GameObject& i_Caption,
                                              const TextEffectData& i_Data) {
  Engine::Shadow& effect = i_Data.Type == TextEffectData::eType::Outline
                               ? i_Caption.AddComponent<Engine::Outline>()
                               : i_Caption.AddComponent<Engine::Shadow>();
  effect.SetEffectColor(i_Data.Color);
  effect.SetEffectDistance(i_Data.Distance);
  effect.SetUseGraphicAlpha(i_Data.UseGraphicAlpha);
  return effect;
}

// Gives a screen's captions its common text effect. It works on the captions that exist when it is
// called, so run it after Build and after anything else that adds captions to the screens; later
// ones are not reached.
void ScreensContent::ApplyCaptionEffects(const ScreensHandles& i_Handles,
                                         const ScreensData& i_Data) {
  // Each row pairs a screen's handles with the data of the same screen. A new screen needs a row
  // here as well as in Build and in ScreensHandles::All, or its caption effect is ignored without
  // an error.
  const std::pair<const ScreenHandles*, const ScreenData*> screens[] = {
      {&i_Handles.WelcomeLobby, &i_Data.ScreenWelcomeLobby},
      {&i_Handles.LobbyInfo, &i_Data.ScreenLobbyInfo},
      {&i_Handles.SearchNewMiniGame, &i_Data.ScreenSearchNewMiniGame},
      {&i_Handles.Timer, &i_Data.ScreenTimer},
      {&i_Handles.Game, &i_Data.ScreenGame},
      {&i_Handles.Tutorial, &i_Data.ScreenTutorial},
      {&i_Handles.LevelWin, &i_Data.ScreenLevelWin},
      {&i_Handles.LevelFail, &i_Data.ScreenLevelFail},
      {&i_Handles.GameWin, &i_Data.ScreenGameWin},
      {&i_Handles.Top, &i_Data.ScreenTop}};
  for (const auto& [handles, data] : screens) {
    const Engine::RectTransform* root = handles->Root.Get();
    // Passes over a screen whose content is gone and one whose data names no common effect.
    if (root == nullptr || !data->CaptionEffect) continue;
    // The flag includes inactive objects. Content roots are built closed, so without it the
    // captions of every screen not yet opened would be missed.
    for (Engine::Text* text : root->gameObject().GetComponentsInChildren<Engine::Text>(true)) {
      // A caption with an effect of its own, from its element, the icon or the countdown settings,
      // keeps it and does not get a second one.
      if (text->gameObject().GetComponent<Engine::Shadow>() != nullptr) continue;
      AddTextEffect(text->gameObject(), *data->CaptionEffect);
    }
  }
}

// Creates the ten screens first, then adds the parts that live inside some of them: the tap
// control, the roulette, the countdown and the HUD. Those parts reach into the screens through
// handles.X.Root without a null check, so they must stay below the BuildScreen calls. All objects,
// the HUD's included, are created while the batch is open, as it lasts until the return.
ScreensHandles ScreensContent::Build(Engine::Transform& i_Canvas, const ScreensData& i_Data) {
  Engine::GameObject& canvas = i_Canvas.gameObject();
  Engine::World& world = canvas.world();
  Engine::World::CreationBatch batch(world);

  ScreensHandles handles;
  Engine::GameObject& screens = world.CreateGameObject("Screens", &canvas);
  Stretch(screens);
  handles.Refs = &screens.AddComponent<ZandrelSDKSlim::MenuScreensRefs>();

  // Siblings draw in the order they are created, later ones on top, so this order is also the
  // layering: ScreenTop comes last and lies above the other nine.
  handles.WelcomeLobby = BuildScreen<ScreenWelcomeLobby>(screens, i_Data.ScreenWelcomeLobby);
  handles.LobbyInfo = BuildScreen<ScreenLobbyInfo>(screens, i_Data.ScreenLobbyInfo);
  handles.SearchNewMiniGame =
      BuildScreen<ScreenSearchNewMiniGame>(screens, i_Data.ScreenSearchNewMiniGame);
  handles.Timer = BuildScreen<ScreenTimer>(screens, i_Data.ScreenTimer);
  handles.Game = BuildScreen<ScreenGame>(screens, i_Data.ScreenGame);
  handles.Tutorial = BuildScreen<ScreenTutorial>(screens, i_Data.ScreenTutorial);
  handles.LevelWin = BuildScreen<ScreenLevelWin>(screens, i_Data.ScreenLevelWin);
  handles.LevelFail = BuildScreen<ScreenLevelFail>(screens, i_Data.ScreenLevelFail);
  handles.GameWin = BuildScreen<ScreenGameWin>(screens, i_Data.ScreenGameWin);
  handles.Top = BuildScreen<ScreenTop>(screens, i_Data.ScreenTop);

  // The welcome lobby's start: a tap anywhere on the screen starts the lobby search. The control
  // lies under the captions, which let the pointer through.
  {
    Engine::GameObject& root = handles.WelcomeLobby.Root->gameObject();
    Engine::GameObject& object = world.CreateGameObject("TapToStart", &root);
    Stretch(object);
    // The screen's elements were built earlier, so a new object would land after them and on top.
    // Moving it to the front of the list puts it beneath them.
    object.SetAsFirstSibling();
    // The invisible image gives the control an area to be hit across the whole screen. Unlike the
    // other images built here it is not taken out of raycasts; doing so would leave the tap
    // nothing to land on.
    object.AddComponent<Engine::Image>().SetColor(Engine::Color::clear());
    auto& control = object.AddComponent<ZandrelSDKSlim::TapToStart>();
    // The manager is looked up at the moment of the tap and not captured, so the screens can be
    // built before it exists. A tap while there is none does nothing.
    control.onTap.Add([] {
      if (Managers::GameCycleManager::IsInstanceNull()) return;
      Managers::GameCycleManager::Instance().StartLobbySearch();
    });
    handles.StartControl = &control;
  }

  // The roulette: a window, the strip inside it with the window's size, the controller on the
  // screen's content so that it runs whenever the screen opens.
  {
    const RouletteData& roulette = i_Data.Roulette;
    Engine::GameObject& root = handles.SearchNewMiniGame.Root->gameObject();
    Engine::GameObject& window = world.CreateGameObject("Window", &root);
    Place(window, roulette.WindowPosition, roulette.WindowSize);
    auto& background = window.AddComponent<Engine::Image>();
    background.SetColor(roulette.WindowColor);
    background.SetRaycastTarget(false);
    Engine::GameObject& strip = world.CreateGameObject("Strip", &window);
    Engine::RectTransform& stripRect = Place(strip, {0.0f, 0.0f}, roulette.WindowSize);
    auto& controller = root.AddComponent<MiniGamesSearchController>();
    // This m_Root is the moving strip, not the screen's content object that BuildScreen stores
    // under the same name.
    controller.m_Root = &stripRect;
    controller.m_FirstDelay = roulette.FirstDelay;
    controller.m_LastDelay = roulette.LastDelay;
    controller.m_Velocity = roulette.Velocity;
    controller.m_MoveData = roulette.MoveData;
    // Icons are not created here; the controller gets the template, which holds its own copy of
    // the roulette's values and so does not lean on i_Data.
    controller.m_PrefabsData.MiniGameIcon = IconPrefab(roulette);
    handles.Roulette = &controller;
  }

  // The countdown's caption; the countdown sits on the timer screen's content.
  {
    Engine::GameObject& root = handles.Timer.Root->gameObject();
    Engine::GameObject& caption = world.CreateGameObject("Caption", &root);
    Place(caption, i_Data.Timer.Position, i_Data.Timer.Size);
    // The caption starts without words, and the countdown receives it through m_Text below. White
    // is fixed here because the timer's settings carry no colour.
    Engine::Text& text = AddCaption(caption, "", i_Data.Timer.FontSize, Engine::Color::white());
    if (i_Data.Timer.TextEffect) AddTextEffect(caption, *i_Data.Timer.TextEffect);
    auto& countdown = root.AddComponent<TimerGo>();
    countdown.m_Text = &text;
    // The handle keeps the screen as its base class, so the concrete type has to be recovered. The
    // cast succeeds because BuildScreen created this very screen as a ScreenTimer.
    countdown.m_ScreenTimer = dynamic_cast<ScreenTimer*>(handles.Timer.Screen.Get());
    handles.Countdown = &countdown;
  }

  // The HUD is given the content of two screens, the game's and the welcome lobby's, so both have
  // to be built by now. What it adds comes after the elements and the tap control already there.
  handles.Hud = HudContent::Build(handles.Game.Root->gameObject(),
                                  handles.WelcomeLobby.Root->gameObject(), i_Data.Hud);
  return handles;
}

void DescribeRecord(Engine::RecordSchema<TextEffectData>& r) {
  r.Field("Type", &TextEffectData::Type);
  r.Field("Color", &TextEffectData::Color);
  // The limit holds for each axis and in both directions, so (600, -600) passes and (601, 0) does
  // not. The message spells the number out, so change it together with Shadow::kMaxDistance.
  r.Field("Distance", &TextEffectData::Distance)
      .Check(
          [](const Engine::Vector2& d) {
            return d.x >= -Engine::Shadow::kMaxDistance && d.x <= Engine::Shadow::kMaxDistance &&
                   d.y >= -Engine::Shadow::kMaxDistance && d.y <= Engine::Shadow::kMaxDistance;
          },
          "each axis of the distance lies within 600 pixels");
  r.Field("UseGraphicAlpha", &TextEffectData::UseGraphicAlpha);
}

void DescribeRecord(Engine::RecordSchema<ScreenElementData>& r) {
  r.Field("Name", &ScreenElementData::Name).NonEmpty();
  r.Field("Text", &ScreenElementData::Text);
  r.Field("FontSize", &ScreenElementData::FontSize).Range(1, kLargestFontSize);
  r.Field("Bold", &ScreenElementData::Bold);
  r.Field("TextColor", &ScreenElementData::TextColor);
  r.Field("TextEffect", &ScreenElementData::TextEffect);
  r.Field("Background", &ScreenElementData::Background);
  r.Field("Position", &ScreenElementData::Position);
  r.Field("Size", &ScreenElementData::Size);
  r.Field("ShowAnimationOnEnable", &ScreenElementData::ShowAnimationOnEnable);
  r.Field("ShowAnimation", &ScreenElementData::ShowAnimation);
  r.Field("HideAnimation", &ScreenElementData::HideAnimation);
}

void DescribeRecord(Engine::RecordSchema<ScreenData>& r) {
  r.Field("ShowEvents", &ScreenData::ShowEvents);
  r.Field("HideEvents", &ScreenData::HideEvents);
  r.Field("DelayToOpen", &ScreenData::DelayToOpen).Range(0.0f, kLongestWaitSeconds);
  r.Field("IsUseAnimationOpen", &ScreenData::IsUseAnimationOpen);
  r.Field("IsUseAnimationClose", &ScreenData::IsUseAnimationClose);
  r.Field("HideOnReset", &ScreenData::HideOnReset);
  r.Field("Elements", &ScreenData::Elements);
  r.Field("CaptionEffect", &ScreenData::CaptionEffect);
}

void DescribeRecord(Engine::RecordSchema<RouletteIconData>& r) {
  r.Field("MiniGameType", &RouletteIconData::MiniGameType);
  r.Field("Caption", &RouletteIconData::Caption);
  r.Field("Color", &RouletteIconData::Color);
}

void DescribeRecord(Engine::RecordSchema<RouletteData>& r) {
  r.Field("FirstDelay", &RouletteData::FirstDelay).Range(0.0f, kLongestWaitSeconds);
  r.Field("LastDelay", &RouletteData::LastDelay).Range(0.0f, kLongestWaitSeconds);
  // Pixels a second: a strip crossing the screen a hundred times a second is no roulette anyone
  // can follow.
  r.Field("Velocity", &RouletteData::Velocity).Range(0.0f, 100'000.0f);
  r.Field("MoveData", &RouletteData::MoveData);
  r.Field("WindowPosition", &RouletteData::WindowPosition);
  // Zero is refused as well as negative numbers, so (400, 0) fails. The strip takes the same size,
  // so a flat window would flatten it too.
  r.Field("WindowSize", &RouletteData::WindowSize)
      .Check([](const Engine::Vector2& v) { return v.x > 0.0f && v.y > 0.0f; },
             "the window needs a positive width and height");
  r.Field("WindowColor", &RouletteData::WindowColor);
  r.Field("IconSize", &RouletteData::IconSize)
      .Check([](const Engine::Vector2& v) { return v.x > 0.0f && v.y > 0.0f; },
             "an icon needs a positive width and height");
  r.Field("IconFontSize", &RouletteData::IconFontSize).Range(1, kLargestFontSize);
  r.Field("IconTextEffect", &RouletteData::IconTextEffect);
  r.Field("Icons", &RouletteData::Icons);
}

void DescribeRecord(Engine::RecordSchema<TimerCaptionData>& r) {
  r.Field("Position", &TimerCaptionData::Position);
  r.Field("Size", &TimerCaptionData::Size);
  r.Field("FontSize", &TimerCaptionData::FontSize).Range(1, kLargestFontSize);
  r.Field("TextEffect", &TimerCaptionData::TextEffect);
}

// The root record of the screens file. The quoted names are the keys the file must use, so
// renaming one here means renaming it in the file; the nested records are checked by their own
// DescribeRecord.
void DescribeRecord(Engine::RecordSchema<ScreensData>& r) {
  r.Field("ScreenWelcomeLobby", &ScreensData::ScreenWelcomeLobby);
  r.Field("ScreenLobbyInfo", &ScreensData::ScreenLobbyInfo);
  r.Field("ScreenSearchNewMiniGame", &ScreensData::ScreenSearchNewMiniGame);
  r.Field("ScreenTimer", &ScreensData::ScreenTimer);
  r.Field("ScreenGame", &ScreensData::ScreenGame);
  r.Field("ScreenTutorial", &ScreensData::ScreenTutorial);
  r.Field("ScreenLevelWin", &ScreensData::ScreenLevelWin);
  r.Field("ScreenLevelFail", &ScreensData::ScreenLevelFail);
  r.Field("ScreenGameWin", &ScreensData::ScreenGameWin);
  r.Field("ScreenTop", &ScreensData::ScreenTop);
  r.Field("Roulette", &ScreensData::Roulette);
  r.Field("Timer", &ScreensData::Timer);
  r.Field("Hud", &ScreensData::Hud);
}

}  // namespace ZR::Game::Content
