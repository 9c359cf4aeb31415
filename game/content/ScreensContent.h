// The screens of a round, built under the canvas from assets/ui/screens.json: every screen with
// its content root, its animated elements and captions, the welcome lobby's start control, the
// roulette strip with its icon template, the countdown caption and the widgets (HudContent). The
// handles returned let the scene attach further contents (results panels, the HUD) to the screens'
// roots; the captions' shadows and outlines (so light text reads on any background) are set from
// the same file.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "game/content/HudContent.h"
#include "game/core/GameConstants.h"
#include "game/ui/roulette/MiniGamesSearchController.h"
#include "game/ui/screens/MenuObject.h"
#include "game/ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace ZandrelSDKSlim {
class MenuScreensRefs;
class TapToStart;
}  // namespace ZandrelSDKSlim

namespace ZR::Game::UI {
class TimerGo;
}  // namespace ZR::Game::UI

namespace ZR::Game::Content {

using UI::MenuObject;
using UI::MenuScreenBaseV2;
using UI::MiniGamesSearchController;
using UI::TimerGo;

// A caption's effect: a drop shadow (one copy) or an outline (four copies, for big captions over
// busy backgrounds) in a colour, moved by a distance in canvas pixels (y up).
struct TextEffectData {
  enum class eType { Shadow, Outline };

  eType Type = eType::Shadow;
  Engine::Color Color{0.0f, 0.0f, 0.0f, 0.6f};
  Engine::Vector2 Distance{3.0f, -3.0f};
  // The effect fades with its caption.
  bool UseGraphicAlpha = true;

  friend void DescribeRecord(Engine::RecordSchema<TextEffectData>& r);
};

// One element of a screen: a rectangle at an anchored position, with an optional background
// and caption, animated by a MenuObject.
struct ScreenElementData {
  std::string Name = "Element";
  std::string Text;  // no caption when empty
  int FontSize = 48;
  bool Bold = false;
  Engine::Color TextColor = Engine::Color::white();
  // The caption's own effect; without it the screen's caption effect applies.
  std::optional<TextEffectData> TextEffect;
  std::optional<Engine::Color> Background;  // no picture when absent
  Engine::Vector2 Position{};
  Engine::Vector2 Size{600.0f, 120.0f};
  bool ShowAnimationOnEnable = false;
  MenuObject::AnimationData ShowAnimation;
  MenuObject::AnimationData HideAnimation;

  friend void DescribeRecord(Engine::RecordSchema<ScreenElementData>& r);
};

// The editor-set values of one screen.
struct ScreenData {
  using eTypeEvent = MenuScreenBaseV2::eTypeEvent;

  std::vector<eTypeEvent> ShowEvents;
  std::vector<eTypeEvent> HideEvents;
  float DelayToOpen = 0.0f;
  bool IsUseAnimationOpen = true;
  bool IsUseAnimationClose = true;
  bool HideOnReset = false;
  std::vector<ScreenElementData> Elements;
  // The effect of every caption in the screen that has none of its own, including the contents
  // the scene attaches to the screen (result panels); none when absent.
  std::optional<TextEffectData> CaptionEffect;

  friend void DescribeRecord(Engine::RecordSchema<ScreenData>& r);
};

// The picture of one mini-game on a roulette icon.
struct RouletteIconData {
  Data::GameConstants::eMiniGameType MiniGameType = Data::GameConstants::eMiniGameType::Running;
  std::string Caption;
  Engine::Color Color = Engine::Color::white();

  friend void DescribeRecord(Engine::RecordSchema<RouletteIconData>& r);
};

struct RouletteData {
  float FirstDelay = 0.0f;
  float LastDelay = 0.0f;
  float Velocity = 0.0f;
  MiniGamesSearchController::MoveData MoveData;
  // The visible window (the strip has its size) and the icons.
  Engine::Vector2 WindowPosition{};
  Engine::Vector2 WindowSize{640.0f, 280.0f};
  Engine::Color WindowColor = Engine::Color::black().WithAlpha(0.5f);
  Engine::Vector2 IconSize{240.0f, 240.0f};
  int IconFontSize = 40;
  std::optional<TextEffectData> IconTextEffect;
  std::vector<RouletteIconData> Icons;

  friend void DescribeRecord(Engine::RecordSchema<RouletteData>& r);
};

// The countdown's caption.
struct TimerCaptionData {
  Engine::Vector2 Position{};
  Engine::Vector2 Size{800.0f, 400.0f};
  int FontSize = 160;
  // The steps' colours vary (white over the white tracks too), so the caption is ringed.
  std::optional<TextEffectData> TextEffect;

  friend void DescribeRecord(Engine::RecordSchema<TimerCaptionData>& r);
};

struct ScreensData {
  static constexpr const char* kAssetPath = "ui/screens.json";

  ScreenData ScreenWelcomeLobby;
  ScreenData ScreenLobbyInfo;
  ScreenData ScreenSearchNewMiniGame;
  ScreenData ScreenTimer;
  ScreenData ScreenGame;
  ScreenData ScreenTutorial;
  ScreenData ScreenLevelWin;
  ScreenData ScreenLevelFail;
  ScreenData ScreenGameWin;
  ScreenData ScreenTop;
  RouletteData Roulette;
  TimerCaptionData Timer;
  HudData Hud;

  friend void DescribeRecord(Engine::RecordSchema<ScreensData>& r);
};

// What the scene keeps of one built screen.
struct ScreenHandles {
  Engine::Ref<MenuScreenBaseV2> Screen;
  Engine::Ref<Engine::RectTransform> Root;
};

struct ScreensHandles {
  Engine::Ref<ZandrelSDKSlim::MenuScreensRefs> Refs;
  ScreenHandles WelcomeLobby;
  ScreenHandles LobbyInfo;
  ScreenHandles SearchNewMiniGame;
  ScreenHandles Timer;
  ScreenHandles Game;
  ScreenHandles Tutorial;
  ScreenHandles LevelWin;
  ScreenHandles LevelFail;
  ScreenHandles GameWin;
  ScreenHandles Top;
  Engine::Ref<ZandrelSDKSlim::TapToStart> StartControl;
  Engine::Ref<MiniGamesSearchController> Roulette;
  Engine::Ref<TimerGo> Countdown;
  HudHandles Hud;

  // Every screen with its class name, in building (and drawing) order.
  std::vector<std::pair<std::string, const ScreenHandles*>> All() const;
};

class ScreensContent final {
 public:
  // Reads assets/ui/screens.json (and the finger's animator when it shows); throws
  // Engine::AssetError.
  static ScreensData LoadData(const Engine::Assets& i_Assets);

  // Builds every screen under the canvas, in one creation batch so that the register wakes
  // before the screens and finds them all. The welcome lobby's start control asks the game
  // cycle to start the lobby search.
  static ScreensHandles Build(Engine::Transform& i_Canvas, const ScreensData& i_Data);

  // The roulette's icon template: one picture per configured mini-game.
  static Engine::Prefab IconPrefab(const RouletteData& i_Data);

  // Layout helpers the screens' contents share: a rectangle stretched over its parent, one of a
  // size at an anchored position (anchors and pivot at the parent's middle), and a centred
  // caption that lets the pointer through.
  static Engine::RectTransform& Stretch(Engine::GameObject& i_Object);
  static Engine::RectTransform& Place(Engine::GameObject& i_Object, Engine::Vector2 i_Position,
                                      Engine::Vector2 i_Size);
  static Engine::Text& AddCaption(Engine::GameObject& i_Object, const std::string& i_Text,
                                  int i_FontSize, Engine::Color i_Color);

  // Adds the effect to a caption's object and returns it (a Shadow or an Outline).
  static Engine::Shadow& AddTextEffect(Engine::GameObject& i_Caption, const TextEffectData& i_Data);
  // Gives every caption under each screen's root (inactive ones too) that has no shadow or
  // outline yet its screen's caption effect. For after the scene has attached its contents.
  static void ApplyCaptionEffects(const ScreensHandles& i_Handles, const ScreensData& i_Data);
};

}  // namespace ZR::Game::Content

// The interface tests still name these in the interface's namespace.
namespace ZR::Game::UI {
using Content::RouletteData;
using Content::RouletteIconData;
using Content::ScreenData;
using Content::ScreenElementData;
using Content::ScreenHandles;
using Content::ScreensContent;
using Content::ScreensData;
using Content::ScreensHandles;
using Content::TextEffectData;
using Content::TimerCaptionData;
}  // namespace ZR::Game::UI

GG_ENUM_NAMES(ZR::Game::Content::TextEffectData::eType, Shadow, Outline);
