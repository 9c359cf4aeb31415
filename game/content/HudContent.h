// The widgets around a round, from the "Hud" values of assets/ui/screens.json: on the game screen
// the round caption, the finished-versus-qualified counter and the race's progress bar (every
// mini-game shows the first two, the race the bar too); on the welcome screen the level caption,
// the player's name with its field and the music, sound and vibration switches; and, for
// recordings of play, the finger icon that mirrors the touch.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace ZR::Game::UI {
class ButtonMusic;
class ButtonSound;
class ButtonVibration;
class LevelProgress;
class LevelText;
class PlayerNameInput;
class QualifiedCountText;
class RoundText;
class VideoFinger;
}  // namespace ZR::Game::UI

namespace ZR::Game::Content {

// A widget's rectangle (anchored at the screen's middle, canvas pixels, y up) and its text.
struct HudElementData {
  Engine::Vector2 Position{};
  Engine::Vector2 Size{300.0f, 80.0f};
  int FontSize = 40;
  std::string Text;

  friend void DescribeRecord(Engine::RecordSchema<HudElementData>& r);
};

struct HudData {
  // The game screen.
  HudElementData Round{{-200.0f, 570.0f}, {280.0f, 80.0f}, 44, "ROUND {0}"};
  HudElementData Qualified{{0.0f, 470.0f}, {380.0f, 70.0f}, 36, "QUALIFIED"};
  HudElementData Progress{{0.0f, 400.0f}, {520.0f, 34.0f}, 40, ""};
  Engine::Color ProgressColor{0.25f, 0.85f, 0.45f, 1.0f};
  // The panels behind the counter, the bar and the name field.
  Engine::Color PanelColor{0.0f, 0.0f, 0.0f, 0.45f};
  // The welcome screen.
  HudElementData Level{{0.0f, 250.0f}, {400.0f, 80.0f}, 48, "LEVEL {0}"};
  HudElementData Name{{0.0f, 170.0f}, {440.0f, 64.0f}, 40, ""};
  HudElementData NameField{{0.0f, 96.0f}, {420.0f, 68.0f}, 36, ""};
  int NameCharacterLimit = 16;
  // The first switch's place and size; the others follow to its right.
  HudElementData Settings{{-250.0f, 440.0f}, {96.0f, 96.0f}, 22, ""};
  float SettingsSpacing = 112.0f;
  Engine::Color SettingsColor{0.1f, 0.14f, 0.3f, 0.85f};
  // The finger icon (off unless recording).
  bool ShowFinger = false;
  Engine::Vector2 FingerSize{90.0f, 90.0f};
  Engine::Color FingerColor{1.0f, 1.0f, 1.0f, 0.85f};
  // Read with the values when the finger shows (assets/animation/finger.json).
  std::shared_ptr<const Engine::AnimatorController> FingerController;

  friend void DescribeRecord(Engine::RecordSchema<HudData>& r);
};

struct HudHandles {
  Engine::Ref<UI::RoundText> Round;
  Engine::Ref<UI::QualifiedCountText> Qualified;
  Engine::Ref<UI::LevelProgress> Progress;
  Engine::Ref<Engine::GameObject> ProgressBar;
  Engine::Ref<UI::LevelText> Level;
  Engine::Ref<UI::PlayerNameInput> Name;
  Engine::Ref<UI::ButtonMusic> Music;
  Engine::Ref<UI::ButtonSound> Sound;
  Engine::Ref<UI::ButtonVibration> Vibration;
  Engine::Ref<UI::VideoFinger> Finger;
};

class HudContent final {
 public:
  // Builds the widgets into the game screen's and the welcome screen's content roots.
  static HudHandles Build(Engine::GameObject& i_GameRoot, Engine::GameObject& i_WelcomeRoot,
                          const HudData& i_Data);
};

}  // namespace ZR::Game::Content
