// The drawing tutorial in the scene, from assets/ui/tutorial.json: the tutorial itself (paced by
// GameConfig.Settings.Tutorial), its dimming hint sprite in front of the world camera, and on the
// tutorial screen the hand that draws the asked shape over the drawing zone, the line it draws
// and the hints that point at the mini-game's target. Nothing on the screen catches the pointer,
// so the player draws through it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/content/ScreensContent.h"
#include "game/core/TutorialData.h"
#include "game/gestures/GestureJudge.h"
#include "game/tutorial/TutorialUIController.h"

namespace Engine {
class Camera;
class GameObject;
class SpriteRenderer;
class UILineRenderer;
class World;
}  // namespace Engine

namespace ZR::Game::Objects {
class Tutorial;
}

namespace ZR::Game::UI {
class DrawGestureTutorial;
class ScreenTutorial;
}  // namespace ZR::Game::UI

namespace ZR::Game::Content {

// One hint: a caption at an anchored position that follows the target along the chosen axes.
struct TutorialHintData {
  std::string Text;
  Engine::Vector2 Position{};
  Engine::Vector2 Size{600.0f, 90.0f};
  int FontSize = 44;
  bool FollowX = true;
  bool FollowY = false;

  friend void DescribeRecord(Engine::RecordSchema<TutorialHintData>& r);
};

struct TutorialContentData {
  static constexpr const char* kAssetPath = "ui/tutorial.json";

  // The demonstration.
  float DelayToShow = 0.3f;
  float DelayToHide = 0.6f;
  float Velocity = 1.5f;
  float Size = 500.0f;
  float LineThickness = 22.0f;
  Engine::Color LineColor{1.0f, 0.85f, 0.2f, 1.0f};
  Engine::Vector2 HandSize{96.0f, 96.0f};
  Engine::Color HandColor = Engine::Color::white();
  // The picture of the hand (a texture name the front end resolves).
  std::string HandTexture = "coin_glow";
  std::vector<UI::TutorialUIController::DrawAreaPositionData> DrawAreaPositions;
  TutorialHintData HintTop;
  TutorialHintData HintBottom;
  // The hint sprite: its colour (the alpha it fades to), how far in front of the camera it hangs
  // and its side there, in world units.
  Engine::Color SpriteColor{0.0f, 0.0f, 0.0f, 0.35f};
  float SpriteDistance = 2.0f;
  float SpriteScale = 8.0f;

  friend void DescribeRecord(Engine::RecordSchema<TutorialContentData>& r);
};

struct TutorialHandles {
  Engine::Ref<Objects::Tutorial> Tutorial;
  Engine::Ref<UI::TutorialUIController> Controller;
  Engine::Ref<UI::DrawGestureTutorial> Demonstration;
  Engine::Ref<Engine::UILineRenderer> Line;
  Engine::Ref<Engine::SpriteRenderer> Sprite;
};

class TutorialContent final {
 public:
  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static TutorialContentData LoadData(const Engine::Assets& i_Assets);

  // Builds the tutorial: its controller on a new root object, the hint sprite under the world
  // camera (none without one), the demonstration and hints in the tutorial screen's root
  // (nothing without the screen).
  static TutorialHandles Build(Engine::World& i_World, Engine::Camera* i_WorldCamera,
                               const ScreenHandles& i_TutorialScreen,
                               const Data::GestureJudge& i_Gestures,
                               const TutorialContentData& i_Data,
                               const Data::TutorialData& i_Pacing);
};

}  // namespace ZR::Game::Content
