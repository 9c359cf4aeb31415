// One climber's lane up the wall: hooks alternating left and right, the two lowest level with
// each other. The climber jumps onto the two lowest hooks, then every climb step moves the hand
// on the lower hook up to the next one and the body follows; the hooks let go of shrink away.
// After the top hook the climber pulls itself over the edge and is reported as finished. Once
// the qualifying places are taken, a climber still on the wall drops off as a ragdoll and the
// hook it held breaks.
#pragma once

#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterBase.h"
#include "game/core/TweenBaseData.h"
#include "game/minigames/climbing/ClimbHook.h"

namespace ZR::Game::Objects {

class ClimbRoad final : public Engine::Component {
 public:
  using CharacterBase = Characters::CharacterBase;
  using eType = Data::GestureType::eType;

  struct PrefabsData {
    Engine::Prefab ClimbHook;      // an ordinary hook
    Engine::Prefab ClimbHookLast;  // the two top hooks
  };

  // Where the hooks go, relative to the road's node.
  struct SpawnData {
    float FirstHookPosition = 1.6f;
    float HookDeltaY = 1.1f;
    float HookDeltaX = 0.35f;
    float OffsetOnLastHook = 0.5f;

    friend void DescribeRecord(Engine::RecordSchema<SpawnData>& r);
  };

  // The jump onto the two lowest hooks. Its delays must end before the start countdown does, or
  // the countdown's end would show the sign of a hook that is never climbed to.
  struct FirstJumpData {
    float DelayToJump = 0.3f;
    float DelayToStartPuppet = 0.4f;
    float FistTime = 0.3f;

    friend void DescribeRecord(Engine::RecordSchema<FirstJumpData>& r);
  };

  // The hands' inverse-kinematics targets and one climb step's duration.
  struct ClimbData {
    Engine::Ref<Engine::Transform> Lefthand;
    Engine::Ref<Engine::Transform> Righthand;
    float Time = 0.35f;
    Engine::Tweening::Tween m_Left;
    Engine::Tweening::Tween m_LeftRotation;
    Engine::Tweening::Tween m_Right;
    Engine::Tweening::Tween m_RightRotation;

    // Stop that hand target's running move and turn, then tween it to the pose (OutSine).
    void MoveLeft(Engine::Vector3 i_Position, Engine::Vector3 i_EulerAngles, float i_Time);
    void MoveRight(Engine::Vector3 i_Position, Engine::Vector3 i_EulerAngles, float i_Time);
    void ClearTweens();
  };

  // The pull over the edge at the top.
  struct FinishClimbData {
    float DelayToStart = 0.15f;
    Data::TweenBaseData ClimbMove{0.35f, Engine::Tweening::Ease::OutSine, 0.0f};
    Engine::Vector3 ClimbMoveOffset01{0.0f, -0.6f, 0.0f};
    Data::TweenBaseData ClimbMove02{0.4f, Engine::Tweening::Ease::OutSine, 0.35f};
    Engine::Vector3 ClimbMoveOffset02{0.0f, 0.5f, 0.8f};
    Engine::Ref<Engine::ParticleSystem> VictoryConfetti;

    friend void DescribeRecord(Engine::RecordSchema<FinishClimbData>& r);
  };

  // The body's height below its two hooks after the first grip and after every climb step, and
  // its lean towards the higher hook.
  struct MoveAnimatorData {
    float OffsetByHookFirst = -2.3f;
    float OffsetByHookOther = -1.9f;
    float OffsetX = 0.15f;
    float Time = 0.0f;  // not read

    friend void DescribeRecord(Engine::RecordSchema<MoveAnimatorData>& r);
  };

  // How a climber drops off once it can no longer qualify.
  struct FallData {
    Engine::Vector3 Velocity{0.0f, 1.0f, -2.5f};
    // Seconds until the fallen body shrinks away.
    float TimeToRemove = 3.0f;

    friend void DescribeRecord(Engine::RecordSchema<FallData>& r);
  };

  // Heights closer than this count as level.
  static constexpr float k_LevelTolerance = 0.05f;
  // The first jump's pauses between the grip, the hand targets and the inverse kinematics.
  static constexpr float k_FirstGripPause = 0.1f;
  static constexpr float k_HandTargetTime = 0.1f;
  static constexpr float k_HandTargetPause = 0.25f;
  static constexpr float k_IKBlendTime = 0.25f;

  // (climber, index of the hook reached, hooks on the road) on every climb step.
  static inline Engine::Event<CharacterBase&, int, int> ClimbListeners;
  // (climber, won) when a climber over the edge gets its outcome.
  static inline Engine::Event<CharacterBase&, bool> FinishListeners;
  // A climber dropped off; the hook it held broke.
  static inline Engine::Event<CharacterBase&> FallListeners;

  // The climber and its hooks: i_HookCount of them from bottom to top.
  void Init(CharacterBase& i_Character, int i_HookCount);
  // One climb step: the hand on the lower hook moves up to the next one; ignored before the first
  // jump has placed the hands, after the top and after a drop.
  void ClimbToNextHook();
  // The climber lets go: the hands, the climb and the signs stop, the body falls as a ragdoll and
  // the hook it held breaks. Nothing once the climber is over the edge or already fallen.
  void DropOff();
  void ShowTutorialMask();
  void HideTutorialMask(float i_Delay);

  CharacterBase* Character() const { return m_Character.Get(); }
  bool IsPlayer() const;
  // The top of the road: the last hook's height plus the offset; 0 without hooks.
  float Height() const;
  int Index() const { return m_Index; }
  int HookCount() const { return static_cast<int>(m_Hooks.size()); }
  ClimbHook* GetHook(int i_Index) const;
  // The hook after the one grabbed last; null before the first jump's grip is counted (index
  // below 0) and after the top.
  ClimbHook* NextHook() const;
  // The next hook's gesture; Universal without one.
  eType GestureNextType() const;
  bool IsFinishing() const { return m_IsFinishing; }
  bool IsFallen() const { return m_IsFallen; }

  // --- wiring by the template builder -------------------------------------------------------
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }
  void SetSpawnData(const SpawnData& i_Data) { m_SpawnData = i_Data; }
  void SetFirstJumpData(const FirstJumpData& i_Data) { m_FirstJumpData = i_Data; }
  void SetHandTargets(Engine::Transform* i_Left, Engine::Transform* i_Right, float i_Time) {
    m_ClimbData.Lefthand = i_Left;
    m_ClimbData.Righthand = i_Right;
    m_ClimbData.Time = i_Time;
  }
  void SetFinishClimbData(const FinishClimbData& i_Data) { m_FinishClimbData = i_Data; }
  void SetMoveAnimatorData(const MoveAnimatorData& i_Data) { m_MoveAnimatorData = i_Data; }
  void SetFallData(const FallData& i_Data) { m_FallData = i_Data; }
  const ClimbData& GetClimbData() const { return m_ClimbData; }
  const FinishClimbData& GetFinishClimbData() const { return m_FinishClimbData; }

 protected:
  // The first jump starts on the road's first frame.
  void Start() override;
  // The player's first sign shows at the end of the countdown.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void countdownFinishedCallback();
  // Shows the sign of that hook (switched on, reset, grown in); nothing without one.
  void showSign(ClimbHook* i_Hook);
  // The fists onto the two start hooks.
  void gripStartHooks(float i_Time);
  // Tweens the body between hook m_Index and the one below it.
  void moveAnimator(float i_Offset, float i_Time);
  Engine::Transform* bodyNode() const;
  Engine::Routine firstJumpRoutine();
  Engine::Routine finishRoutine();
  void stopBody() { m_TweenMoveAnimator.Kill(); }

  PrefabsData m_PrefabsData;
  SpawnData m_SpawnData;
  std::vector<Engine::Ref<ClimbHook>> m_Hooks;
  Engine::Ref<CharacterBase> m_Character;
  int m_Index = 0;
  FirstJumpData m_FirstJumpData;
  ClimbData m_ClimbData;
  FinishClimbData m_FinishClimbData;
  MoveAnimatorData m_MoveAnimatorData;
  FallData m_FallData;
  Engine::Tweening::Tween m_TweenMoveAnimator;
  Engine::RoutineHandle m_FirstJumpRoutine;
  Engine::RoutineHandle m_FinishRoutine;
  bool m_IsFinishing = false;
  bool m_IsFallen = false;
  Engine::Subscription m_CountdownSubscription;
};

}  // namespace ZR::Game::Objects
