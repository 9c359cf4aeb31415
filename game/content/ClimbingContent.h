// The climbing race's content: its templates (the wall, the floor and the finish strip, the
// lanes with their breakable hooks, the hook signs and the confetti) from the designer's values in
// assets/minigames/climbing.json, what every skin gets for it (two fists, the hand IK driver and
// a ragdoll over the body's pieces), the camera's shots of the player's climb, its roulette
// picture, its moment in `shots` and its commentary line for a fall.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameContent.h"
#include "game/core/TimerGoData.h"
#include "game/core/TweenBaseData.h"
#include "game/minigames/climbing/ClimbRoad.h"

namespace ZR::Game::Content {

// The wall and the floor.
struct ClimbingLevelValues {
  float DeltaCharacter = 2.0f;
  float GroundOffset = 1.5f;
  // Where the lanes' hooks hang (the wall's face is just behind them), and the wall's depth.
  float WallZ = 0.45f;
  float WallDepth = 1.0f;
  // How far the floor reaches towards the camera.
  float GroundDepth = 5.0f;

  friend void DescribeRecord(Engine::RecordSchema<ClimbingLevelValues>& r);
};

// A hook, its sign and how it breaks.
struct ClimbingHookValues {
  // The visible grip and the grip points, each this far to its side of the hook's middle.
  Engine::Vector3 Size{0.34f, 0.14f, 0.14f};
  float GripOffset = 0.08f;
  // Where the hand's target is posed while holding the hook, from the hook.
  Engine::Vector3 HandPoseOffset{0.0f, -0.05f, -0.12f};
  // Where the sign hangs from the hook, its side length and its animations.
  Engine::Vector3 SignOffset{0.0f, 0.45f, -0.35f};
  float SignSize = 0.7f;
  Data::TweenBaseData SignShow{0.2f, Engine::Tweening::Ease::OutBack, 0.0f};
  Data::TweenBaseData SignHide{0.15f, Engine::Tweening::Ease::InBack, 0.0f};
  // The break: pieces of the cut grip, and their push, kick and spin.
  int PieceCount = 8;
  Engine::Vector2 ExplosionForceRange{2.0f, 3.5f};
  Engine::Vector2 ExplosionUpModifierRange{0.2f, 0.6f};
  float HorizontalForce = 0.6f;
  float Torque = 0.05f;
  float ExplosionRadius = 1.5f;
  float RemoveAfter = 3.0f;

  friend void DescribeRecord(Engine::RecordSchema<ClimbingHookValues>& r);
};

// A lane's values.
struct ClimbingRoadValues {
  Objects::ClimbRoad::SpawnData SpawnData;
  Objects::ClimbRoad::FirstJumpData FirstJumpData;
  float ClimbTime = 0.35f;
  Objects::ClimbRoad::FinishClimbData FinishClimbData;
  Objects::ClimbRoad::MoveAnimatorData MoveAnimatorData;
  Objects::ClimbRoad::FallData FallData;
  // Pieces of confetti at a winner's finish.
  int ConfettiCount = 40;

  friend void DescribeRecord(Engine::RecordSchema<ClimbingRoadValues>& r);
};

// What a body gets for climbing: its fists and their climbing turn.
struct ClimbingSkinValues {
  Engine::Vector3 FistOffset{0.34f, 0.8f, 0.12f};
  float FistSize = 0.17f;
  Engine::Vector3 LeftFistClimbRotation{-80.0f, 0.0f, 0.0f};
  Engine::Vector3 RightFistClimbRotation{-80.0f, 0.0f, 0.0f};

  friend void DescribeRecord(Engine::RecordSchema<ClimbingSkinValues>& r);
};

// A camera shot relative to the player's body.
struct ClimbingShot {
  Engine::Vector3 Position{1.2f, 1.5f, -7.5f};
  Engine::Vector3 Target{-0.6f, 1.2f, 0.0f};
  float FieldOfView = 55.0f;
  float FollowSharpness = 4.0f;

  friend void DescribeRecord(Engine::RecordSchema<ClimbingShot>& r);
};

struct ClimbingTemplateData {
  ClimbingLevelValues Level;
  ClimbingHookValues Hook;
  ClimbingRoadValues Road;
  ClimbingSkinValues Skin;
  // The finish strip's height and the length of one repeat of its stripes.
  float FinishHeight = 0.25f;
  float FinishRenderU = 1.0f;
  // The light's angles while a climb is played.
  Engine::Vector3 LightMiniGameClimbing{35.0f, 10.0f, 0.0f};
  // While the player climbs, and once it has won.
  ClimbingShot GameClimbing;
  ClimbingShot GameClimbingWin;
  RouletteIconLook RouletteIcon;

  friend void DescribeRecord(Engine::RecordSchema<ClimbingTemplateData>& r);
};

class ClimbingContent final : public MiniGameContent {
 public:
  static constexpr const char* kAssetPath = "minigames/climbing.json";
  static constexpr const char* kConfigPath = "config/GameConfig.json";
  // What the first jump's delays must leave before the countdown ends: the frame the lanes start
  // after the countdown and the frame the jump waits, with room to spare.
  static constexpr float k_FirstJumpMargin = 0.1f;

  explicit ClimbingContent(ClimbingTemplateData i_Data) : m_Data(std::move(i_Data)) {}
  // The climb's entry in the list of mini-games. Throws Engine::AssetError.
  static std::shared_ptr<const MiniGameContent> Load(const Engine::Assets& i_Assets);
  // Throws Engine::AssetError naming the file and the JSON path of a mistake, also when the first
  // jump would outlast the start countdown of the configuration.
  static ClimbingTemplateData LoadTemplateData(const Engine::Assets& i_Assets);
  // The shortest start countdown those settings run (the final round's banner only adds to it).
  static float CountdownSeconds(const Data::TimerGoData& i_TimerGo);
  // Empty when the first jump's delays end before that countdown does; otherwise why not.
  static std::string FirstJumpProblem(const Objects::ClimbRoad::FirstJumpData& i_Jump,
                                      const Data::TimerGoData& i_TimerGo);

  const ClimbingTemplateData& TemplateData() const { return m_Data; }

  Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const override;
  // Behind the player's climber, rising with it; a closer shot once it has won.
  std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const override;
  // Fists, the hand IK driver and a ragdoll over the body's pieces.
  void TweakSkin(Characters::SkinBase& i_Skin) const override;
  // The next hook's gesture once the hands hold on; nothing before, after the top or a fall.
  eType DemoGesture(const Engine::GameObject& i_MiniGame) const override;
  RouletteIconLook RouletteIcon() const override { return m_Data.RouletteIcon; }
  // A second after the countdown: the climbers on their first hooks.
  const char* ShotsMoment() const override { return "climb"; }
  // A climber dropping off with its hook in pieces ("climb-fall"), and a winner over the top
  // among its confetti ("climb-top").
  std::vector<Engine::Subscription> ShotsMoments(const AskForShot& i_Ask) const override;
  // Every climber who drops off (the finishes are the tournament's own lines).
  std::vector<Engine::Subscription> Commentate(
      const std::function<void(const std::string&)>& i_Say) const override;

  static Engine::Prefab MiniGame(const ClimbingTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab Road(const ClimbingTemplateData& i_Data);
  // An ordinary hook, or one of the two top hooks (a brighter grip).
  static Engine::Prefab Hook(const ClimbingTemplateData& i_Data, bool i_IsLast);
  static void ApplySkin(Characters::SkinBase& i_Skin, const ClimbingSkinValues& i_Values);
  // The scene light's climbing angles (on the light's object).
  static void AddLightController(Engine::GameObject& i_Light, const ClimbingTemplateData& i_Data);

 private:
  ClimbingTemplateData m_Data;
};

}  // namespace ZR::Game::Content
