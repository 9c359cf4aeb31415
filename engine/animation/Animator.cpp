// Animator playback: parameters, the per-layer state machine walked in segments (so that a long
// frame that crosses an exit time leaves the state at that time, not at the frame's end), clip
// events collected in crossing order, and dispatch to the receivers on the object.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// A layer walks at most this many transitions in one frame: zero-length transitions whose
// conditions keep holding cannot lock the frame up.
constexpr int kMaxSegmentsPerFrame = 16;
// A frame far longer than a clip raises an event at most this many times.
constexpr int kMaxLoopsPerFrame = 64;

// Used for the wrong-type warning in Parameter(); the "?" after the switch covers a value that is
// none of the four enumerators.
const char* TypeName(ParamType type) {
  switch (type) {
    case ParamType::Float:
      return "float";
    case ParamType::Int:
      return "int";
    case ParamType::Bool:
      return "bool";
    case ParamType::Trigger:
      return "trigger";
  }
  return "?";
}

float Clamp01(float v) { return Mathf::Clamp01(v); }

// The mask keeps the slot within 0 to 3 whatever value is cast to the enum, so the IK accessors
// below index without a range check.
size_t GoalIndex(AvatarIKGoal goal) { return static_cast<size_t>(goal) & 3u; }
size_t HintIndex(AvatarIKHint hint) { return static_cast<size_t>(hint) & 3u; }

}  // namespace

// --- controller and lifecycle --------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Parameter, layer and state indices belong to one controller, so everything held per index is
  // rebuilt even when the same controller is set again.
  m_Controller = std::move(controller);
  Rebind();
}

// Rebuilds all playback state from the controller. Afterwards m_Values runs parallel to
// parameters() and m_Layers to layers(), which is why an index found in the controller can be used
// directly in either. Without a controller both stay empty and layerCount() is 0.
void Animator::Rebind() {
  m_Values.clear();
  m_Layers.clear();
  m_Goals = {};
  m_Hints = {};
  m_LookAt = {};
  m_Bound = m_Controller != nullptr;
  // Every value may have changed, so a "nothing fires" result recorded under the earlier version
  // must not be reused.
  ++m_ParameterVersion;
  if (!m_Controller) return;
  for (const AnimatorControllerParameter& p : m_Controller->parameters()) {
    ParameterValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever its defaultBool says.
    v.b = p.type == ParamType::Bool ? p.defaultBool : false;
    m_Values.push_back(v);
  }
  const auto& layers = m_Controller->layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    LayerPlayback layer;
    // The base layer has full weight regardless of its defaultWeight, and SetLayerWeight() refuses
    // to change it.
    layer.weight = i == 0 ? 1.0f : layers[i].defaultWeight;
    layer.current = layers[i].defaultState;
    m_Layers.push_back(layer);
  }
}

void Animator::OnEnable() {
  world().System<AnimatorSystem>().Register(this);
  // Playback resumes where it stopped only if the state is to be kept and a controller was already
  // bound; otherwise parameters and layers restart from their defaults.
  if (!m_KeepStateOnDisable || !m_Bound) Rebind();
}

void Animator::OnDisable() { world().System<AnimatorSystem>().Unregister(this); }

// --- parameters --------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, std::initializer_list<ParamType> types,
                        const char* operation) const {
  // Turns a name into an index into m_Values, or logs a warning and returns -1 for a missing
  // controller, an unknown name or a type the operation doesn't accept. Store() and Read() treat
  // -1 as nothing to do.
  if (!m_Controller) {
    Log::Warning(std::string(operation) + " on the animator of '" + this->name() +
                 "': it has no controller");
    return -1;
  }
  const int index = m_Controller->FindParameter(name);
  if (index < 0) {
    Log::Warning(std::string(operation) + " on the animator of '" + this->name() +
                 "': no parameter named '" + std::string(name) + "'");
    return -1;
  }
  const ParamType type = m_Controller->parameters()[static_cast<size_t>(index)].type;
  if (std::find(types.begin(), types.end(), type) == types.end()) {
    Log::Warning(std::string(operation) + " on the animator of '" + this->name() + "': '" +
                 std::string(name) + "' is a " + TypeName(type) + " parameter");
    return -1;
  }
  return index;
}

bool Animator::HasParameter(std::string_view name) const {
  return m_Controller && m_Controller->FindParameter(name) >= 0;
}

// The version moves only when the value really changes. Gameplay code that writes the same speed
// every frame therefore doesn't make UpdateLayer() test all the conditions again.
template <class T>
void Animator::Store(std::string_view name, std::initializer_list<ParamType> types,
                     const char* operation, T ParameterValue::*field, T value) {
  const int i = Parameter(name, types, operation);
  if (i < 0) return;
  T& slot = m_Values[static_cast<size_t>(i)].*field;
  if (slot != value) ++m_ParameterVersion;
  slot = value;
}

// A failed lookup yields T{}: false, 0 or 0.0f, after the warning from Parameter().
template <class T>
T Animator::Read(std::string_view name, std::initializer_list<ParamType> types,
                 const char* operation, T ParameterValue::*field) const {
  const int i = Parameter(name, types, operation);
  return i >= 0 ? m_Values[static_cast<size_t>(i)].*field : T{};
}

void Animator::SetBool(std::string_view name, bool value) {
  Store(name, {ParamType::Bool}, "SetBool", &ParameterValue::b, value);
}

bool Animator::GetBool(std::string_view name) const {
  // Triggers are accepted too, because they share the b field with bools.
  return Read(name, {ParamType::Bool, ParamType::Trigger}, "GetBool", &ParameterValue::b);
}

void Animator::SetInteger(std::string_view name, int value) {
  Store(name, {ParamType::Int}, "SetInteger", &ParameterValue::i, value);
}

int Animator::GetInteger(std::string_view name) const {
  return Read(name, {ParamType::Int}, "GetInteger", &ParameterValue::i);
}

void Animator::SetFloat(std::string_view name, float value) {
  Store(name, {ParamType::Float}, "SetFloat", &ParameterValue::f, value);
}

float Animator::GetFloat(std::string_view name) const {
  return Read(name, {ParamType::Float}, "GetFloat", &ParameterValue::f);
}

// The trigger stays set until a transition that names it is taken or ResetTrigger() is called.
// Setting it twice before that still counts once.
void Animator::SetTrigger(std::string_view name) {
  Store(name, {ParamType::Trigger}, "SetTrigger", &ParameterValue::b, true);
}

void Animator::ResetTrigger(std::string_view name) {
  Store(name, {ParamType::Trigger}, "ResetTrigger", &ParameterValue::b, false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return Read(name, {ParamType::Trigger}, "IsTriggerSet", &ParameterValue::b);
}

// --- layers ------------------------------------------------------------------------------------

int Animator::layerCount() const { return static_cast<int>(m_Layers.size()); }

// With no controller there are no layers, so every index fails here. Callers rely on that and use
// m_Controller after this check without a null test.
bool Animator::ValidLayer(int layerIndex, const char* operation) const {
  if (layerIndex >= 0 && layerIndex < layerCount()) return true;
  Log::Warning(std::string(operation) + " on the animator of '" + name() + "': no layer " +
               std::to_string(layerIndex));
  return false;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  return m_Controller ? m_Controller->FindLayer(layerName) : -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
  if (!ValidLayer(layerIndex, "GetLayerName")) return {};
  return m_Controller->layers()[static_cast<size_t>(layerIndex)].name;
}

float Animator::GetLayerWeight(int layerIndex) const {
  if (!ValidLayer(layerIndex, "GetLayerWeight")) return 0.0f;
  return m_Layers[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
  // A change to layer 0 is dropped without a warning.
  if (!ValidLayer(layerIndex, "SetLayerWeight") || layerIndex == 0) return;
  m_Layers[static_cast<size_t>(layerIndex)].weight = Clamp01(weight);
}

// --- states ------------------------------------------------------------------------------------

AnimatorStateInfo Animator::Info(int layerIndex, int stateIndex, double time) const {
  // A negative state index, which is how a layer marks "no next state", returns the untouched
  // default info. Time isn't wrapped: 5 seconds into a 2 second looping state gives a
  // normalizedTime of 2.5, two full loops and a half.
  AnimatorStateInfo info;
  if (stateIndex < 0) return info;
  const AnimatorState& s = m_Controller->layers()[static_cast<size_t>(layerIndex)]
                               .states[static_cast<size_t>(stateIndex)];
  info.valid = true;
  info.name = s.name;
  info.layerIndex = layerIndex;
  info.length = s.length;
  info.loop = s.loop;
  info.speed = s.speed;
  info.normalizedTime = static_cast<float>(time / s.length);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (!ValidLayer(layerIndex, "GetCurrentAnimatorStateInfo")) return {};
  const LayerPlayback& l = m_Layers[static_cast<size_t>(layerIndex)];
  return Info(layerIndex, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
  if (!ValidLayer(layerIndex, "GetNextAnimatorStateInfo")) return {};
  const LayerPlayback& l = m_Layers[static_cast<size_t>(layerIndex)];
  return Info(layerIndex, l.next, l.nextTime);
}

// Unlike the other layer queries, a bad index simply answers false, with no warning.
bool Animator::IsInTransition(int layerIndex) const {
  return layerIndex >= 0 && layerIndex < layerCount() &&
         m_Layers[static_cast<size_t>(layerIndex)].next >= 0;
}

float Animator::GetTransitionProgress(int layerIndex) const {
  // This check also protects the division below: StartTransition() sets next only when the
  // duration is above zero.
  if (!IsInTransition(layerIndex)) return 0.0f;
  const LayerPlayback& l = m_Layers[static_cast<size_t>(layerIndex)];
  return static_cast<float>(l.transitionElapsed / l.transitionDuration);
}

bool Animator::HasState(int layerIndex, std::string_view stateName) const {
  if (!m_Controller || layerIndex < 0 || layerIndex >= layerCount()) return false;
  return m_Controller->layers()[static_cast<size_t>(layerIndex)].FindState(stateName) >= 0;
}

int Animator::ResolveLayer(std::string_view stateName, int layerIndex,
                           const char* operation) const {
  // A negative layerIndex searches the layers from 0 upwards and takes the first that has the
  // state; any other index looks in that layer alone. Failure logs a warning and returns -1.
  if (m_Controller) {
    if (layerIndex < 0) {
      for (int i = 0; i < layerCount(); ++i) {
        if (HasState(i, stateName)) return i;
      }
    } else if (HasState(layerIndex, stateName)) {
      return layerIndex;
    }
  }
  Log::Warning(std::string(operation) + " on the animator of '" + name() + "': no state named '" +
               std::string(stateName) + "'" +
               (layerIndex >= 0 ? " in layer " + std::to_string(layerIndex) : std::string()));
  return -1;
}

// Cuts straight to the state and drops a running blend. A normalizedTime of 0.25 in a 2 second
// state starts at 0.5 seconds, and negative values start at 0.
void Animator::Play(std::string_view stateName, int layerIndex, float normalizedTime) {
  const int li = ResolveLayer(stateName, layerIndex, "Play");
  if (li < 0) return;
  const AnimatorControllerLayer& def = m_Controller->layers()[static_cast<size_t>(li)];
  LayerPlayback& l = m_Layers[static_cast<size_t>(li)];
  // Must be set before the time, since the next line reads the length of the new current state.
  l.current = def.FindState(stateName);
  l.time = Mathf::Max(0.0f, normalizedTime) * def.states[static_cast<size_t>(l.current)].length;
  l.next = -1;
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float durationSeconds,
                                    int layerIndex, float offsetSeconds) {
  const int li = ResolveLayer(stateName, layerIndex, "CrossFadeInFixedTime");
  if (li < 0) return;
  LayerPlayback& l = m_Layers[static_cast<size_t>(li)];
  if (l.next >= 0) {
    // A running blend is completed first: the new one starts from its destination.
    l.current = l.next;
    l.time = l.nextTime;
    l.next = -1;
  }
  const int destination = m_Controller->layers()[static_cast<size_t>(li)].FindState(stateName);
  // Negative arguments become 0, and a duration of 0 makes StartTransition() cut instead of blend.
  StartTransition(l, destination, Mathf::Max(0.0f, durationSeconds),
                  Mathf::Max(0.0f, offsetSeconds));
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration,
                         int layerIndex, float normalizedTimeOffset) {
  // Converts fractions to seconds and hands over to CrossFadeInFixedTime(). The duration is a
  // fraction of the source state's length, the offset a fraction of the destination's: 0.25 and
  // 0.5 between a 2 second and a 4 second state give a 0.5 second blend that enters the
  // destination at 2 seconds.
  const int li = ResolveLayer(stateName, layerIndex, "CrossFade");
  if (li < 0) return;
  const AnimatorControllerLayer& def = m_Controller->layers()[static_cast<size_t>(li)];
  const LayerPlayback& l = m_Layers[static_cast<size_t>(li)];
  // During a blend the source is its destination, because CrossFadeInFixedTime() completes that
  // blend before it starts the new one.
  const int from = l.next >= 0 ? l.next : l.current;
  const float fromLength = def.states[static_cast<size_t>(from)].length;
  const float toLength = def.states[static_cast<size_t>(def.FindState(stateName))].length;
  CrossFadeInFixedTime(stateName, normalizedTransitionDuration * fromLength, li,
                       normalizedTimeOffset * toLength);
}

void Animator::StartTransition(LayerPlayback& layer, int destination, double durationSeconds,
                               double offsetSeconds) {
  // A duration of zero switches at once and leaves next at -1, so a layer with a next state has a
  // positive transitionDuration.
  if (durationSeconds <= 0.0) {
    layer.current = destination;
    layer.time = offsetSeconds;
    layer.next = -1;
    return;
  }
  // The source remains current, and keeps its own time, until UpdateLayer() sees the blend finish.
  layer.next = destination;
  layer.nextTime = offsetSeconds;
  layer.transitionDuration = durationSeconds;
  layer.transitionElapsed = 0.0;
}

// All conditions must hold, and an empty list holds, so a transition with just an exit time fires
// on time alone.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue& v = m_Values[static_cast<size_t>(c.parameter)];
    const ParamType type = m_Controller->parameters()[static_cast<size_t>(c.parameter)].type;
    const float number = type == ParamType::Int ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The integer value is compared with the threshold rounded to the nearest whole number, so
        // a threshold of 2.6 matches 3.
        holds = v.i == static_cast<int>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Run for a transition that is being taken, so one SetTrigger() drives one transition. Parameters
// are shared by the layers, so a trigger used up by layer 0 is already clear when layer 1 is
// walked in the same frame.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    if (m_Controller->parameters()[static_cast<size_t>(c.parameter)].type == ParamType::Trigger) {
      bool& set = m_Values[static_cast<size_t>(c.parameter)].b;
      if (set) ++m_ParameterVersion;
      set = false;
    }
  }
}

// --- playback ----------------------------------------------------------------------------------

void Animator::CollectEvents(int layerIndex, int stateIndex, double from, double to,
                             double clockAtFrom, double speed,
                             std::vector<PendingEvent>& events) const {
  // Collects the events in the half-open range from <= time < to. An event exactly on the boundary
  // between two stretches of playback is therefore raised by the later one and not twice. A state
  // that stands still or runs backwards raises none.
  if (to <= from || speed <= 0.0) return;
  const AnimatorState& s = m_Controller->layers()[static_cast<size_t>(layerIndex)]
                               .states[static_cast<size_t>(stateIndex)];
  const double length = s.length;
  for (const AnimationEventKey& key : s.events) {
    auto add = [&](double occurrence) {
      PendingEvent p;
      // Converts state time to seconds since the frame began, so that events of different layers
      // can be ordered. With clockAtFrom 0.1, from 1.0 and speed 2, an event at 1.5 gets 0.1 + 0.5
      // / 2 = 0.35.
      p.at = clockAtFrom + (occurrence - from) / speed;
      p.event.name = key.name;
      p.event.stringParameter = key.stringParameter;
      p.event.intParameter = key.intParameter;
      p.event.floatParameter = key.floatParameter;
      p.event.time = key.time;
      p.event.stateName = s.name;
      p.event.layerIndex = layerIndex;
      events.push_back(std::move(p));
    };
    if (s.loop) {
      // The first loop whose occurrence isn't before from. For a key at 0.2 in a 1 second loop and
      // from 2.5, k is ceil(2.3) = 3, so the first occurrence is at 3.2.
      double k = std::max(0.0, std::ceil((from - key.time) / length));
      for (int n = 0; n < kMaxLoopsPerFrame; ++n, k += 1.0) {
        const double occurrence = key.time + k * length;
        if (occurrence >= to) break;
        // Rounding in k can land just before from; such an occurrence belongs to the previous
        // stretch.
        if (occurrence >= from) add(occurrence);
      }
    } else if (key.time >= from && key.time < to) {
      add(key.time);
    }
  }
}

void Animator::UpdateLayer(int li, double deltaTime, std::vector<PendingEvent>& events,
                           double& clock) {
  // Spends deltaTime in segments, each ending at a blend's end, a transition or the frame's end.
  // remaining is the time still to spend and clock the time already spent. If the segment limit is
  // reached, the time left over is dropped.
  const AnimatorControllerLayer& def = m_Controller->layers()[static_cast<size_t>(li)];
  LayerPlayback& l = m_Layers[static_cast<size_t>(li)];
  // A layer of zero weight still advances and takes transitions, but stays silent.
  const bool raises = li == 0 || l.weight > 0.0f;
  double remaining = deltaTime;
  clock = 0.0;
  for (int segment = 0; segment < kMaxSegmentsPerFrame && l.current >= 0; ++segment) {
    if (l.next >= 0) {
      // Blending: only the destination plays its events; the source keeps running silently.
      const AnimatorState& to = def.states[static_cast<size_t>(l.next)];
      // Stops at the end of the blend. With 0.1 seconds remaining and 0.03 of the blend left, the
      // blend ends here and the other 0.07 is played in the destination by the next segment.
      const double step = std::min(remaining, l.transitionDuration - l.transitionElapsed);
      if (raises) {
        CollectEvents(li, l.next, l.nextTime, l.nextTime + step * to.speed, clock, to.speed,
                      events);
      }
      l.nextTime += step * to.speed;
      l.time += step * def.states[static_cast<size_t>(l.current)].speed;
      l.transitionElapsed += step;
      remaining -= step;
      clock += step;
      if (l.transitionElapsed >= l.transitionDuration) {
        l.current = l.next;
        l.time = l.nextTime;
        l.next = -1;
      }
      // With no time left, the transitions out of a state just reached wait for the next frame.
      if (remaining <= 0.0) return;
      continue;
    }

    const AnimatorState& state = def.states[static_cast<size_t>(l.current)];
    const AnimatorStateTransition* fire = nullptr;
    // Without an exit time a transition depends only on the current state and the parameters. Once
    // none fired for this pair of state and version, testing again is pointless until one of them
    // changes. Exit times depend on playback time, so they're tested outside this block.
    if (l.quietState != l.current || l.quietVersion != m_ParameterVersion) {
      // Any-state transitions go before the state's own, and within each list the first that holds
      // wins.
      for (const AnimatorStateTransition& t : def.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == l.current) continue;
        if (ConditionsHold(t)) {
          fire = &t;
          break;
        }
      }
      if (fire == nullptr) {
        for (const AnimatorStateTransition& t : state.transitions) {
          if (!t.hasExitTime && ConditionsHold(t)) {
            fire = &t;
            break;
          }
        }
      }
      if (fire == nullptr) {
        l.quietState = l.current;
        l.quietVersion = m_ParameterVersion;
      }
    }
    if (fire != nullptr) {
      // Taking the transition costs no frame time: remaining is untouched, and the next segment
      // plays the blend or the new state.
      ConsumeTriggers(*fire);
      const double offset =
          fire->offset * def.states[static_cast<size_t>(fire->destination)].length;
      StartTransition(l, fire->destination, fire->duration, offset);
      continue;
    }

    // Play on, stopping at the earliest exit time crossed whose conditions hold.
    const double from = l.time;
    const double to = from + remaining * state.speed;
    const double length = state.length;
    const AnimatorStateTransition* exit = nullptr;
    double exitAt = std::numeric_limits<double>::infinity();
    for (const AnimatorStateTransition& t : state.transitions) {
      // Conditions are tested with the parameters as they are now, so an exit time crossed while
      // they fail is passed by; in a looping state one below 1 comes round again.
      if (!t.hasExitTime || !ConditionsHold(t)) continue;
      const double first = static_cast<double>(t.exitTime) * length;
      double at = first;
      // In a looping state an exit time below 1 recurs every loop: for length 2, exitTime 0.75 and
      // from 3.6, first is 1.5 and at is 1.5 + ceil(1.05) * 2 = 5.5. An exitTime of 1 or more is a
      // single moment, so 2.0 means after two whole loops.
      if (state.loop && t.exitTime < 1.0f) {
        at = first + std::max(0.0, std::ceil((from - first) / length)) * length;
      } else if (first < from) {
        continue;  // a single exit time already passed
      }
      // An exit exactly at to is left for the next frame, which starts there. At speed 0 to equals
      // from, so no exit is ever crossed. On a tie the transition listed first wins.
      if (at < to && at < exitAt) {
        exitAt = at;
        exit = &t;
      }
    }
    if (exit != nullptr) {
      if (raises) CollectEvents(li, l.current, from, exitAt, clock, state.speed, events);
      // State time back to frame time: going from 1.0 to an exit at 1.5 at speed 2 uses 0.25
      // seconds, and the rest of the frame goes to the transition.
      const double used = state.speed > 0.0 ? (exitAt - from) / state.speed : 0.0;
      remaining -= used;
      clock += used;
      l.time = exitAt;
      ConsumeTriggers(*exit);
      const double offset =
          exit->offset * def.states[static_cast<size_t>(exit->destination)].length;
      StartTransition(l, exit->destination, exit->duration, offset);
      continue;
    }
    if (raises && !state.events.empty())
      CollectEvents(li, l.current, from, to, clock, state.speed, events);
    // Stored unwrapped, past the length too, because the loop arithmetic above and normalizedTime
    // count whole loops from it.
    l.time = to;
    return;
  }
}

// Moves every layer first and calls receivers afterwards, so a callback sees all layers at their
// end-of-frame state. Parameters it sets are tested on the next call. A negative deltaTime counts
// as 0, which still lets transitions fire.
void Animator::Advance(float deltaTime) {
  if (!m_Controller) return;
  const double dt = static_cast<double>(Mathf::Max(0.0f, deltaTime)) * m_Speed;

  std::vector<PendingEvent> events;
  for (int li = 0; li < layerCount(); ++li) {
    double clock = 0.0;
    UpdateLayer(li, dt, events, clock);
  }
  // Most frames cross no event and no layer has an IK pass: then there is nobody to call, and
  // looking for receivers (a dynamic_cast per component) would be the animator's biggest cost.
  const auto& controllerLayers = m_Controller->layers();
  if (events.empty() && std::none_of(controllerLayers.begin(), controllerLayers.end(),
                                     [](const auto& l) { return l.ikPass; })) {
    return;
  }
  // Receivers may replace the controller or destroy this animator; keep what the loop needs.
  const std::shared_ptr<const AnimatorController> controller = m_Controller;
  const Ref<Animator> self(this);
  // Events arrive grouped by layer and by key. Sorting by time puts an event of layer 1 at 0.004
  // before one of layer 0 at 0.012, and the stable sort keeps the collected order for equal times.
  if (events.size() > 1) {
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
  }
  const auto& layers = controller->layers();
  // Kept from frame to frame until a component is added or removed (dynamic_cast is slow).
  if (m_ReceiversVersion != gameObject().componentsVersion() || !m_ReceiversFound) {
    // A new list is built rather than the old one edited, since a dispatch in progress may still
    // be walking the old one.
    auto found = std::make_shared<Receivers>();
    for (const auto& c : gameObject().components()) {
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) found->emplace_back(c.get(), r);
    }
    m_Receivers = std::move(found);
    m_ReceiversVersion = gameObject().componentsVersion();
    m_ReceiversFound = true;
  }
  // This copy keeps the list alive through the loops even if a callback destroys the animator or
  // causes m_Receivers to be replaced.
  const std::shared_ptr<const Receivers> receivers = m_Receivers;
  // Calls every live, enabled receiver, and returns false as soon as this animator is gone, after
  // which no member may be touched. The checks run before each call, so a receiver that an earlier
  // callback destroyed or disabled is skipped.
  auto each = [&](auto&& call) {
    for (auto& [ref, receiver] : *receivers) {
      Component* component = ref.Get();
      if (component == nullptr || !component->isActiveAndEnabled()) continue;
      call(*receiver);
      if (!self) return false;
    }
    return true;
  };
  for (const PendingEvent& p : events) {
    if (!each([&](AnimationEventReceiver& r) { r.OnAnimationEvent(p.event); })) return;
  }
  // The IK pass comes after all events and doesn't depend on layer weight. The loop uses the
  // controller kept above, so a callback that swaps controllers doesn't change which layers are
  // visited.
  for (size_t li = 0; li < layers.size(); ++li) {
    if (!layers[li].ikPass) continue;
    const int index = static_cast<int>(li);
    if (!each([&](AnimationEventReceiver& r) { r.OnAnimatorIK(index); })) return;
  }
}

// --- inverse kinematics ------------------------------------------------------------------------

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
  // The IK setters just store values for later reading; no bone moves here. Rebind() resets them
  // all.
  m_Goals[GoalIndex(goal)].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return m_Goals[GoalIndex(goal)].position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
  // Normalized on entry, so GetIKRotation() may return a scaled version of what was passed in.
  m_Goals[GoalIndex(goal)].rotation = rotation.normalized();
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  return m_Goals[GoalIndex(goal)].rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  // Clamped to 0 to 1, as are the other IK weights: 1.5 is stored as 1.
  m_Goals[GoalIndex(goal)].positionWeight = Clamp01(weight);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return m_Goals[GoalIndex(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  m_Goals[GoalIndex(goal)].rotationWeight = Clamp01(weight);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return m_Goals[GoalIndex(goal)].rotationWeight;
}
void Animator::SetIKHintPosition(AvatarIKHint hint, Vector3 position) {
  m_Hints[HintIndex(hint)].position = position;
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
  return m_Hints[HintIndex(hint)].position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
  m_Hints[HintIndex(hint)].weight = Clamp01(weight);
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
  return m_Hints[HintIndex(hint)].weight;
}
void Animator::SetLookAtPosition(Vector3 position) { m_LookAt.position = position; }
// Replaces all five weights together, each clamped on its own, and leaves the look-at position
// alone.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
  m_LookAt.weight = Clamp01(weight);
  m_LookAt.body = Clamp01(bodyWeight);
  m_LookAt.head = Clamp01(headWeight);
  m_LookAt.eyes = Clamp01(eyesWeight);
  m_LookAt.clamp = Clamp01(clampWeight);
}

}  // namespace Engine
