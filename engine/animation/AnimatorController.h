// An animator controller: the named parameters, layers, states and transitions that an Animator
// plays. It is shared, read-only data (loaded once from a JSON asset, see
// AnimatorControllerLoader.h); each Animator keeps its own playback state.
//
// Semantics the Animator implements:
// - A state plays a clip of `length` seconds at `speed`; a looping state wraps, a non-looping one
//   holds its end (its normalised time keeps growing past 1).
// - Transitions of a state are checked in order, after the layer's AnyState transitions. One
//   without exit time fires as soon as its conditions hold. One with `exitTime` (normalised; on a
//   looping state below 1 it recurs every loop) fires when playback crosses that time while its
//   conditions hold. A fired transition resets the triggers its conditions used.
// - A transition blends over `duration` seconds into its destination, which starts at `offset`
//   (normalised). While it blends no other transition starts; pending triggers wait.
// - AnyState transitions never have an exit time; with canTransitionToSelf false they do not fire
//   while their destination is the current state.
// - Clip events fire when playback crosses their time: once per loop, also when one frame crosses
//   it (or several loops) at once; a state left before an event's time never raises it, and a
//   state blending out raises none.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot: bool true / false, or a trigger set (If only). Greater / Less: int or float against
// the threshold. Equals / NotEqual: int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  int destination = 0;  // state index within the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;            // normalised
  float duration = 0.0f;            // seconds
  float offset = 0.0f;              // normalised start time in the destination
  bool canTransitionToSelf = true;  // AnyState transitions only
};

// An event a clip raises at `time` seconds into it.
struct AnimationEventKey {
  float time = 0.0f;
  std::string name;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool loop = false;
  float speed = 1.0f;                     // >= 0
  std::vector<AnimationEventKey> events;  // sorted by time
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  bool ikPass = false;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  // The index of the state with that name, or -1.
  int FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  // The loader hands over validated data: every index refers to an existing entry.
  AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                     std::vector<AnimatorControllerLayer> layers);

  const std::string& name() const { return m_Name; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
  const std::vector<AnimatorControllerLayer>& layers() const { return m_Layers; }
  // Indices by name, or -1.
  int FindParameter(std::string_view parameterName) const;
  int FindLayer(std::string_view layerName) const;

 private:
  std::string m_Name;
  std::vector<AnimatorControllerParameter> m_Parameters;
  std::vector<AnimatorControllerLayer> m_Layers;
  std::unordered_map<std::string, int> m_ParameterIndex;
};

}  // namespace Engine
