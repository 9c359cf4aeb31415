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
#include "game/minigames/base/EffectsSpawner.h"
#include "game/minigames/running/Road.h"
#include "game/minigames/running/Step.h"
#include "game/ui/effects/RewardEffectV4.h"

namespace ZR::Game::Content {

// The track template's values.
struct RunningRoadData {
  float m_StepsDeltaPosition = 1.6f;
  MiniGames::Road::RandomPositionYData m_RandomPositionYData;
  MiniGames::Road::FinishData m_FinishData;
  // The drawn ground: its width and how many stone spacings it runs ahead.
  float GroundWidth = 1.4f;
  float GroundLengthInSteps = 14.0f;

  friend void DescribeRecord(Engine::RecordSchema<RunningRoadData>& r) {
    r.Field("m_StepsDeltaPosition", &RunningRoadData::m_StepsDeltaPosition).Min(0.01f);
    r.Field("m_RandomPositionYData", &RunningRoadData::m_RandomPositionYData)
        .Check(
            [](const MiniGames::Road::RandomPositionYData& d) {
              return d.Chance.Chance >= 0.0f && d.Chance.Chance <= 1.0f &&
                     d.Position.Min <= d.Position.Max;
            },
            "Chance.Chance must be between 0 and 1 and Position.Min not above Position.Max");
    r.Field("m_FinishData", &RunningRoadData::m_FinishData);
    r.Field("GroundWidth", &RunningRoadData::GroundWidth).Min(0.0f);
    r.Field("GroundLengthInSteps", &RunningRoadData::GroundLengthInSteps).Min(0.0f);
  }
};

// The stone template's values.
struct RunningStepData {
  MiniGames::Step::AnimationData Animations;
  // Sideways distance of each foot point from the stone's middle.
  float FootOffset = 0.2f;
  // Height of the gesture sign over the stone.
  float SignHeight = 1.6f;

  friend void DescribeRecord(Engine::RecordSchema<RunningStepData>& r) {
    r.Field("Animations", &RunningStepData::Animations);
    r.Field("FootOffset", &RunningStepData::FootOffset).Min(0.0f);
    r.Field("SignHeight", &RunningStepData::SignHeight);
  }
};

struct RunningTemplateData {
  RunningRoadData Road;
  RunningStepData Step;
  // The feet's jump onto a stone (applied to a skin's feet by ApplyFootJump).
  Characters::CharacterFoot::MoveAnimationData FootJump;

  friend void DescribeRecord(Engine::RecordSchema<RunningTemplateData>& r) {
    r.Field("Road", &RunningTemplateData::Road);
    r.Field("Step", &RunningTemplateData::Step);
    r.Field("FootJump", &RunningTemplateData::FootJump);
  }
};

class RunningContent final {
 public:
  static constexpr const char* kAssetPath = "minigames/running.json";
  static constexpr const char* kPraiseAssetPath = "ui/praise.json";

  // Throw Engine::AssetError naming the file and the JSON path of a mistake.
  static RunningTemplateData LoadTemplateData(const Engine::Assets& i_Assets);
  static UI::RewardEffectV4::SettingsData LoadPraiseData(const Engine::Assets& i_Assets);

  // The race: the mini-game over its track template and the given runners' templates.
  static Engine::Prefab MiniGame(const RunningTemplateData& i_Data, Engine::Prefab i_Player,
                                 Engine::Prefab i_Enemy);
  static Engine::Prefab Road(const RunningTemplateData& i_Data);
  static Engine::Prefab Step(const RunningTemplateData& i_Data);
  // The race's foot jump on both feet of a skin (for the skin templates' builder).
  static void ApplyFootJump(Characters::SkinBase& i_Skin, const RunningTemplateData& i_Data);

  // The floating praise text.
  static Engine::Prefab PraiseText(const UI::RewardEffectV4::SettingsData& i_Data);
  // The spawner of praise texts, on a new object under the interface node, creating them there.
  static MiniGames::EffectsSpawner& CreateEffectsSpawner(
      Engine::GameObject& i_UIParent, const UI::RewardEffectV4::SettingsData& i_Data);
};

}  // namespace ZR::Game::Content
