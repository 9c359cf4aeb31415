// The scene's small touches of life, from the designer's values in assets/ui/utilities.json: the
// welcome screen's "TAP TO START" pulses between two colours, confetti falls in front of the
// camera while a won round's result shows, the coins flying into the counter spin, and the
// interface matches the screen's width or height by its shape.
#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/content/ResultsContent.h"
#include "game/content/ScreensContent.h"

namespace Engine {
class CanvasScaler;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace ZandrelSDKSlim {
class TextBlinker;
}

namespace ZR::Game::Objects {
class DynamicCanvasScaler;
class GameWinParticle;
}  // namespace ZR::Game::Objects

namespace ZR::Game::Content {

// A caption's pulse between two colours, there and back (one pass each way).
struct TextBlinkData {
  // The element of the welcome screen whose caption pulses.
  std::string Element = "TapHint";
  Engine::Color Initial = Engine::Color::white();
  Engine::Color Final{1.0f, 0.85f, 0.35f, 1.0f};
  float Duration = 0.6f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::InOutSine;

  friend void DescribeRecord(Engine::RecordSchema<TextBlinkData>& r);
};

// Confetti: one particle system per colour, spawned inside a ball in front of the camera and
// drifting down.
struct ConfettiData {
  // In the camera's space (+z ahead, +y up).
  Engine::Vector3 Position{0.0f, 1.6f, 7.0f};
  float Radius = 1.8f;
  std::vector<Engine::Color> Colors;
  // Per colour.
  float RatePerSecond = 14.0f;
  int BurstCount = 12;
  float LifetimeMin = 1.6f;
  float LifetimeMax = 2.6f;
  float SpeedMin = 0.3f;
  float SpeedMax = 0.9f;
  float SizeMin = 0.09f;
  float SizeMax = 0.17f;
  float Gravity = 2.2f;
  int MaxParticles = 120;

  friend void DescribeRecord(Engine::RecordSchema<ConfettiData>& r);
};

// Turns per second of the coins flying into the counter. They move every frame of their flight
// anyway; the counter's own coin stays still, because a rectangle that turns every frame has the
// whole canvas laid out again every frame.
struct CoinSpinData {
  float FlyingCoin = 1.6f;

  friend void DescribeRecord(Engine::RecordSchema<CoinSpinData>& r);
};

// The interface's aspect ratios (width / height): the narrowest phone (match the width), the
// reference shape (halfway), the widest tablet (match the height).
struct CanvasAspectData {
  float MinAspect = 0.45f;
  float MaxAspect = 0.5625f;
  float MaxAspectIpad = 0.75f;

  friend void DescribeRecord(Engine::RecordSchema<CanvasAspectData>& r);
};

struct UtilitiesData {
  static constexpr const char* kAssetPath = "ui/utilities.json";

  TextBlinkData TapToStartBlink;
  ConfettiData Confetti;
  CoinSpinData CoinSpin;
  CanvasAspectData CanvasAspects;

  friend void DescribeRecord(Engine::RecordSchema<UtilitiesData>& r);
};

// What the touches were attached to, for drivers and tests.
struct UtilitiesHandles {
  Engine::Ref<ZandrelSDKSlim::TextBlinker> TapToStartBlink;
  std::vector<Engine::Ref<Objects::GameWinParticle>> Confetti;
  Engine::Ref<Objects::DynamicCanvasScaler> CanvasScaler;
};

// Where the scene's touches go: the world camera (the confetti hangs in front of it), the
// canvas's scaler, the screens and the level-complete panel (its flying coins).
struct UtilitiesTargets {
  Engine::GameObject* WorldCamera = nullptr;
  Engine::CanvasScaler* CanvasScaler = nullptr;
  const ScreensHandles* Screens = nullptr;
  const LevelCompletePanel* LevelComplete = nullptr;
};

class UtilitiesContent final {
 public:
  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static UtilitiesData LoadData(const Engine::Assets& i_Assets);

  // Attaches every touch whose target is there (a missing one is skipped).
  static UtilitiesHandles Build(const UtilitiesTargets& i_Targets, const UtilitiesData& i_Data);

  // The confetti of one colour under the parent; stopped until a round is won.
  static Objects::GameWinParticle& AddConfetti(Engine::GameObject& i_Parent,
                                               const ConfettiData& i_Data, Engine::Color i_Color);
  // The template, whose root also spins about the vertical axis.
  static Engine::Prefab Spinning(Engine::Prefab i_Template, float i_TurnsPerSecond);
};

}  // namespace ZR::Game::Content
