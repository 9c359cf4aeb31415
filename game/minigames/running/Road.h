// One runner's track: a row of stepping stones laid out from the track's stone parent, the
// runner's strides from stone to stone (the stepping foot jumps, the body glides between the
// feet, the legs alternate) and, after the last stone, the finish that reports the runner to the
// round and gives the outcome.
#pragma once

#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterBase.h"
#include "game/core/ChanceValue.h"
#include "game/core/RangeValue.h"
#include "game/minigames/running/Step.h"

namespace ZR::Game::MiniGames {

class Road final : public Engine::Component {
 public:
  using CharacterBase = Characters::CharacterBase;
  using eFootType = Characters::eFootType;

  // The stones' height jitter: each stone passes the chance test on its own and then goes up by
  // a fresh draw on odd places and down on even ones.
  struct RandomPositionYData {
    bool IsWork = true;
    Data::ChanceValue Chance;
    Data::RangeValue Position;

    friend void DescribeRecord(Engine::RecordSchema<RandomPositionYData>& r);
  };

  // The finish's timings: the closing stride after the last stone, then the check.
  struct FinishData {
    float DelayToFinishStep = 0.4f;
    float DelayToCheck = 0.2f;

    friend void DescribeRecord(Engine::RecordSchema<FinishData>& r);
  };

  struct PrefabsData {
    Engine::Prefab Step;
  };

  // The body's glide to the middle of the feet.
  static constexpr float k_BodyMoveTime = 0.35f;

  // (runner, stone, its index, stones on the track) at the start of every stride.
  static inline Engine::Event<CharacterBase&, Step&, int, int> StepListeners;

  // The runner and the number of stones: the ground's colour and a fresh row of stones.
  void Init(CharacterBase& i_Character, int i_StepCount);
  // One stride onto the current stone; nothing without a stone or a runner.
  void GotoNextStep();
  // Null for an index outside the track.
  Step* GetStep(int i_Index) const;

  CharacterBase* Character() const { return m_Character.Get(); }
  int StepIndex() const { return m_StepIndex; }
  int StepCount() const { return static_cast<int>(m_Steps.size()); }
  Step* CurrentStep() const { return GetStep(m_StepIndex); }
  eFootType FootType() const { return m_FootType; }

  // --- wiring by the template builder -------------------------------------------------------
  void SetMainRenderer(Engine::Renderer* i_Renderer) { m_MainRenderer = i_Renderer; }
  void SetStepsParent(Engine::Transform* i_Parent) { m_StepsParent = i_Parent; }
  void SetStepsDeltaPosition(float i_Delta) { m_StepsDeltaPosition = i_Delta; }
  void SetRandomPositionYData(const RandomPositionYData& i_Data) { m_RandomPositionYData = i_Data; }
  void SetFinishData(const FinishData& i_Data) { m_FinishData = i_Data; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }

 protected:
  // The foot of the first stride, by a coin flip.
  void Start() override;
  // The sign of the current stone shows when the level starts.
  void OnEnable() override;
  void OnDisable() override { m_LevelStartedSubscription.Reset(); }

 private:
  void levelStartedCallback();
  // Run and the leg on the runner's animator; the foot jumps onto the stone's point for it and
  // the body glides to the middle of both feet.
  void stride(Step& i_Step, eFootType i_Foot);
  Engine::Routine finishRoutine();
  Engine::Transform& stepsParent() const;

  Engine::Ref<Engine::Renderer> m_MainRenderer;
  std::vector<Engine::Ref<Step>> m_Steps;
  Engine::Ref<Engine::Transform> m_StepsParent;
  float m_StepsDeltaPosition = 1.5f;
  RandomPositionYData m_RandomPositionYData;
  FinishData m_FinishData;
  PrefabsData m_PrefabsData;
  Engine::Ref<CharacterBase> m_Character;
  int m_StepIndex = 0;
  eFootType m_FootType = eFootType::Right;
  // The body's glide under way, replaced by the next stride's.
  Engine::Tweening::Tween m_BodyMoveTween;
  Engine::Subscription m_LevelStartedSubscription;
};

}  // namespace ZR::Game::MiniGames
