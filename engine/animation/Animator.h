// Plays an AnimatorController on its object: named parameters, per-layer state machines with
// normalised time, cross-fades, clip events and an IK pass per layer (playback rules in
// AnimatorController.h). There is no skeleton: the animator produces state, events and IK goals
// that game code, tests and the renderer read back.
//
// Each frame, after the routines, the world's AnimatorSystem advances every enabled animator by
// the frame time (unscaled when updateMode is UnscaledTime) times `speed`: every layer's state
// machine first, then the clip events in the order they were crossed, then the IK pass of every
// layer with ikPass set. Events and the IK pass go to the enabled components of this object that
// implement AnimationEventReceiver. Layers other than the base layer raise no events while their
// weight is 0; the base layer's weight is always 1.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A snapshot of one layer's state (or of the state it blends into).
struct AnimatorStateInfo {
  bool valid = false;
  std::string name;
  int layerIndex = 0;
  // Seconds played divided by the clip length: grows past 1, its whole part counting loops.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;

  bool IsName(std::string_view stateName) const { return valid && name == stateName; }
};

class Animator final : public Component {
 public:
  // Setting a controller rebinds: defaults for parameters and weights, default states at time 0.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return m_Controller.get(); }
  float speed() const { return m_Speed; }
  // Negative speeds are taken as 0 (no reverse playback).
  void SetSpeed(float speed) { m_Speed = speed > 0.0f ? speed : 0.0f; }
  AnimatorUpdateMode updateMode() const { return m_UpdateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
  // When false (the default), enabling the animator again rebinds it.
  bool keepAnimatorStateOnDisable() const { return m_KeepStateOnDisable; }
  void SetKeepAnimatorStateOnDisable(bool keep) { m_KeepStateOnDisable = keep; }

  // --- parameters: a missing name or a wrong type is reported and changes nothing ---------
  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until a transition uses it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // --- layers -------------------------------------------------------------------------------
  int layerCount() const;
  // -1 when there is no such layer.
  int GetLayerIndex(std::string_view layerName) const;
  std::string GetLayerName(int layerIndex) const;
  float GetLayerWeight(int layerIndex) const;
  // Clamped to 0..1; ignored for the base layer.
  void SetLayerWeight(int layerIndex, float weight);

  // --- states -------------------------------------------------------------------------------
  // During a transition the current state is the one being left; the next one the destination.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
  bool IsInTransition(int layerIndex) const;
  // The blend weight of the destination during a transition (0..1), 0 otherwise.
  float GetTransitionProgress(int layerIndex) const;
  bool HasState(int layerIndex, std::string_view stateName) const;
  // Jumps to the state at once (ending any transition). layerIndex -1: the first layer that has
  // a state of that name.
  void Play(std::string_view stateName, int layerIndex = -1, float normalizedTime = 0.0f);
  // Blends into the state over a duration given as a fraction of the current state's length.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration,
                 int layerIndex = -1, float normalizedTimeOffset = 0.0f);
  // The same with the duration and offset in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layerIndex = -1,
                            float offsetSeconds = 0.0f);
  // Back to the defaults of the controller.
  void Rebind();
  // Advances by `deltaTime` seconds (before `speed`); the AnimatorSystem calls it every frame.
  void Advance(float deltaTime);

  // --- inverse kinematics: stored for the renderer and for code that reads them back --------
  void SetIKPosition(AvatarIKGoal goal, Vector3 position);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  // Weights are clamped to 0..1.
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetIKHintPosition(AvatarIKHint hint, Vector3 position);
  Vector3 GetIKHintPosition(AvatarIKHint hint) const;
  void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
  float GetIKHintPositionWeight(AvatarIKHint hint) const;
  void SetLookAtPosition(Vector3 position);
  Vector3 GetLookAtPosition() const { return m_LookAt.position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                       float eyesWeight = 0.0f, float clampWeight = 0.5f);
  float GetLookAtWeight() const { return m_LookAt.weight; }
  float GetLookAtBodyWeight() const { return m_LookAt.body; }
  float GetLookAtHeadWeight() const { return m_LookAt.head; }
  float GetLookAtEyesWeight() const { return m_LookAt.eyes; }
  float GetLookAtClampWeight() const { return m_LookAt.clamp; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct LayerPlayback {
    float weight = 1.0f;
    int current = -1;
    double time = 0.0;  // seconds into the current state's clip (before wrapping)
    int next = -1;      // destination while a transition blends
    double nextTime = 0.0;
    double transitionDuration = 0.0;
    double transitionElapsed = 0.0;
    // The state in which, with the parameters at `quietVersion`, no AnyState transition and no
    // transition without exit time fires (-1: not known). Their conditions read nothing else, so
    // until a parameter changes or the layer changes state there is nothing to evaluate.
    int quietState = -1;
    uint64_t quietVersion = 0;
  };
  struct PendingEvent {
    double at;  // order within the frame
    AnimationEvent event;
  };
  struct Goal {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  struct Hint {
    Vector3 position;
    float weight = 0.0f;
  };
  struct LookAt {
    Vector3 position;
    float weight = 0.0f, body = 0.0f, head = 1.0f, eyes = 0.0f, clamp = 0.5f;
  };

  // The parameter index for `name` if it exists and has one of the types, else -1 (reported).
  int Parameter(std::string_view name, std::initializer_list<AnimatorControllerParameterType> types,
                const char* operation) const;
  // The parameter's value field, written or read (the type's zero when Parameter refuses).
  template <class T>
  void Store(std::string_view name, std::initializer_list<AnimatorControllerParameterType> types,
             const char* operation, T ParameterValue::*field, T value);
  template <class T>
  T Read(std::string_view name, std::initializer_list<AnimatorControllerParameterType> types,
         const char* operation, T ParameterValue::*field) const;
  bool ValidLayer(int layerIndex, const char* operation) const;
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  void StartTransition(LayerPlayback& layer, int destination, double durationSeconds,
                       double offsetSeconds);
  void UpdateLayer(int layerIndex, double deltaTime, std::vector<PendingEvent>& events,
                   double& clock);
  // Events of the state's clip crossed while its time goes from `from` to `to` (from <= to).
  void CollectEvents(int layerIndex, int stateIndex, double from, double to, double clockAtFrom,
                     double speed, std::vector<PendingEvent>& events) const;
  int ResolveLayer(std::string_view stateName, int layerIndex, const char* operation) const;
  AnimatorStateInfo Info(int layerIndex, int stateIndex, double time) const;

  std::shared_ptr<const AnimatorController> m_Controller;
  float m_Speed = 1.0f;
  AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
  bool m_KeepStateOnDisable = false;
  bool m_Bound = false;
  // Counts the changes of parameter values (set, reset, consumed, rebound).
  uint64_t m_ParameterVersion = 0;
  // The components of this object that receive events, found again when its components change.
  // Shared with the dispatch that walks it: a receiver that adds or removes components makes the
  // next frame build a new list and leaves the one being walked alone.
  using Receivers = std::vector<std::pair<Ref<Component>, AnimationEventReceiver*>>;
  std::shared_ptr<const Receivers> m_Receivers;
  uint64_t m_ReceiversVersion = 0;
  bool m_ReceiversFound = false;
  std::vector<ParameterValue> m_Values;
  std::vector<LayerPlayback> m_Layers;
  std::array<Goal, 4> m_Goals{};
  std::array<Hint, 4> m_Hints{};
  LookAt m_LookAt;
};

}  // namespace Engine
