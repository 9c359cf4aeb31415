// Builds the race's templates (the mini-game, its tracks and stones) and the praise text with its
// spawner from the designer's values in assets/minigames/running.json and assets/ui/praise.json.
// The runners' templates are handed in by whoever builds the characters.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/SkinBase.h"
#include "game/content/SceneCamera.h"
#include "game/content/ScreensContent.h"
#include "game/minigames/running/Road.h"
#include "game/minigames/running/Step.h"
#include "game/ui/effects/EffectsSpawner.h"
#include "game/ui/effects/RewardEffectV4.h"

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

// The praise text's template: the effect's values and how the text is laid out. A new praise
// takes the lowest of a few stacked places not held by one still showing, so two praises close
// together never sit on top of each other.
struct PraiseTextData : UI::RewardEffectV4::SettingsData {
  // The lowest place (anchored at the interface's middle) and the text's rectangle.
  Engine::Vector2 Position{0.0f, 0.0f};
  Engine::Vector2 Size{600.0f, 160.0f};
  int FontSize = 96;
  bool Bold = false;
  // How far apart the places are (upward), and how many there are; with every place taken the
  // lowest is used again.
  float Spacing = 150.0f;
  int Places = 3;
  std::optional<UI::TextEffectData> TextEffect;

  PraiseTextData() = default;
  explicit PraiseTextData(const UI::RewardEffectV4::SettingsData& i_Effect)
      : UI::RewardEffectV4::SettingsData(i_Effect) {}

  friend void DescribeRecord(Engine::RecordSchema<PraiseTextData>& r);
};

struct RunningTemplateData {
  RunningRoadData Road;
  RunningStepData Step;
  // The feet's jump onto a stone (applied to a skin's feet by ApplyFootJump).
  Characters::CharacterFoot::MoveAnimationData FootJump;
  // How the world camera frames the player's race.
  SceneCamera::RaceFraming Camera;

  friend void DescribeRecord(Engine::RecordSchema<RunningTemplateData>& r);
};

class RunningContent final {
 public:
  static constexpr const char* kAssetPath = "minigames/running.json";
  static constexpr const char* kPraiseAssetPath = "ui/praise.json";

  // Throw Engine::AssetError naming the file and the JSON path of a mistake.
  static RunningTemplateData LoadTemplateData(const Engine::Assets& i_Assets);
  static PraiseTextData LoadPraiseData(const Engine::Assets& i_Assets);

  // The race: the mini-game over its track template and the given runners' templates.
  static Engine::Prefab MiniGame(const RunningTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab Road(const RunningTemplateData& i_Data);
  static Engine::Prefab Step(const RunningTemplateData& i_Data);
  // The race's foot jump on both feet of a skin (for the skin templates' builder).
  static void ApplyFootJump(Characters::SkinBase& i_Skin, const RunningTemplateData& i_Data);

  // The floating praise text (with the default layout when given the effect's values alone).
  static Engine::Prefab PraiseText(const PraiseTextData& i_Data);
  static Engine::Prefab PraiseText(const UI::RewardEffectV4::SettingsData& i_Data) {
    return PraiseText(PraiseTextData(i_Data));
  }
  // The spawner of praise texts, on a new object under the interface node, creating them there.
  static UI::EffectsSpawner& CreateEffectsSpawner(Engine::GameObject& i_UIParent,
                                                  const PraiseTextData& i_Data);
  static UI::EffectsSpawner& CreateEffectsSpawner(Engine::GameObject& i_UIParent,
                                                  const UI::RewardEffectV4::SettingsData& i_Data) {
    return CreateEffectsSpawner(i_UIParent, PraiseTextData(i_Data));
  }
};

}  // namespace ZR::Game::Content
