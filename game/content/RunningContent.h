// The race's content: its templates (the mini-game, its tracks and stones) from the designer's
// values in assets/minigames/running.json, the camera's framing of the player's runner, the feet's
// jump onto the stones that every skin gets, and its roulette picture. The runners' templates are
// handed in by whoever builds the characters.
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/SkinBase.h"
#include "game/content/MiniGameContent.h"
#include "game/minigames/running/Road.h"
#include "game/minigames/running/Step.h"

namespace ZR::Game::Content {

// The track template's values.
struct RunningRoadData {
  float m_StepsDeltaPosition = 1.6f;
  MiniGames::Road::RandomPositionYData m_RandomPositionYData;
  MiniGames::Road::FinishData m_FinishData;
  // The drawn ground: its width and how many stone spacings it runs ahead of the start and
  // behind it (where the runners stand, so they stand on their track).
  float GroundWidth = 1.4f;
  float GroundLengthInSteps = 14.0f;
  float GroundBehindInSteps = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<RunningRoadData>& r);
};

// The stone template's values.
struct RunningStepData {
  MiniGames::Step::AnimationData Animations;
  // Sideways distance of each foot point from the stone's middle.
  float FootOffset = 0.2f;
  // Height of the gesture sign over the stone, its side length, and how far it leans back (in
  // degrees) to face a camera that looks down on the track.
  float SignHeight = 1.6f;
  float SignSize = 0.8f;
  float SignTilt = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<RunningStepData>& r);
};

// How the world camera frames the player's race: from behind and above the runner, following it
// stone by stone.
struct RunningFraming {
  // Behind the runner along its track, and above it: high enough to look down on the lanes.
  float FollowDistance = 7.4f;
  float FollowHeight = 8.0f;
  // The point looked at lies this far ahead of the runner, so the coming stones are in view.
  float LookAhead = 4.0f;
  // Eye and aim move this far to the runner's left, where the other tracks lie (the player's
  // track is the outermost on the right), so the neighbours share the picture.
  float SideShift = 1.5f;
  // The vertical field of view during the race, in degrees; 0 keeps the camera's own.
  float FieldOfView = 62.0f;
  // How quickly the camera catches up with the runner (per second; higher is stiffer).
  float FollowSharpness = 6.0f;

  friend void DescribeRecord(Engine::RecordSchema<RunningFraming>& r);
};

struct RunningTemplateData {
  RunningRoadData Road;
  RunningStepData Step;
  // The feet's jump onto a stone (applied to a skin's feet by ApplyFootJump).
  Characters::CharacterFoot::MoveAnimationData FootJump;
  // How the world camera frames the player's race.
  RunningFraming Camera;
  RouletteIconLook RouletteIcon;

  friend void DescribeRecord(Engine::RecordSchema<RunningTemplateData>& r);
};

class RunningContent final : public MiniGameContent {
 public:
  static constexpr const char* kAssetPath = "minigames/running.json";

  explicit RunningContent(RunningTemplateData i_Data) : m_Data(std::move(i_Data)) {}
  // The race's entry in the list of mini-games. Throws Engine::AssetError.
  static std::shared_ptr<const MiniGameContent> Load(const Engine::Assets& i_Assets);

  const RunningTemplateData& TemplateData() const { return m_Data; }

  Engine::Prefab MiniGame(const ContestantTemplates& i_Contestants) const override;
  // Behind and above the player's runner (its body, which glides from stone to stone).
  std::optional<CameraShot> Framing(const Engine::GameObject& i_MiniGame) const override;
  // The race's foot jump on both feet.
  void TweakSkin(Characters::SkinBase& i_Skin) const override;
  RouletteIconLook RouletteIcon() const override { return m_Data.RouletteIcon; }
  const char* ShotsMoment() const override { return "race"; }

  // Throws Engine::AssetError naming the file and the JSON path of a mistake.
  static RunningTemplateData LoadTemplateData(const Engine::Assets& i_Assets);

  // The race: the mini-game over its track template and the given runners' templates.
  static Engine::Prefab MiniGame(const RunningTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab Road(const RunningTemplateData& i_Data);
  static Engine::Prefab Step(const RunningTemplateData& i_Data);
  // The race's foot jump on both feet of a skin.
  static void ApplyFootJump(Characters::SkinBase& i_Skin, const RunningTemplateData& i_Data);

 private:
  RunningTemplateData m_Data;
};

}  // namespace ZR::Game::Content
