// JSON to validated controller data. Every value is read through one small reader that knows its
// JSON pointer, so every message says exactly where the problem is.
#include "engine/animation/AnimatorControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Turns the JSON text of a controller into one immutable, shared object and stops with an
// exception at the first fault. ParseAnimatorController reads the parameters first and the layers
// after them, because each transition condition is stored as an index into the finished parameter
// list. Within a layer the states come before the transitions, and destination names become state
// indices last. One Reader, which holds just the source name, is passed by const reference through
// these steps, while the callers build the pointer strings and hand them in.
class Reader {
 public:
  explicit Reader(std::string source) : m_Source(std::move(source)) {}

  // Never returns, so callers go on after a failed check without an else branch, and ReadMode can
  // end in this call without a return value.
  [[noreturn]] void Fail(const std::string& pointer, const std::string& message) const {
    throw AnimatorControllerError(m_Source, pointer, message);
  }

  void Warn(const std::string& pointer, const std::string& message) const {
    Log::Warning(m_Source + ":" + pointer + ": " + message);
  }

  // Hands back the same reference it was given, so a caller can check and bind in one line; the
  // result lives only as long as the parsed document.
  const Json& Object(const Json& value, const std::string& pointer) const {
    if (!value.is_object()) Fail(pointer, "expected an object");
    return value;
  }

  // Reports every member not in `known`.
  void KnownFields(const Json& object, const std::string& pointer,
                   std::initializer_list<const char*> known) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      const bool listed =
          std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
      // Only the pointer gets the escaped key; the message shows it as written in the file.
      // Loading continues after the warning.
      if (!listed) Warn(pointer + "/" + Escape(it.key()), "unknown field '" + it.key() + "'");
    }
  }

  // Null means the key is absent. An explicit JSON null counts as present, so the typed readers
  // below refuse it instead of using their fallback.
  const Json* Find(const Json& object, const char* key) const {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  const Json& Array(const Json& object, const char* key, const std::string& pointer,
                    bool required) const {
    // Static because the function returns a reference: a local empty array would be gone before
    // the caller could loop over it.
    static const Json kEmpty = Json::array();
    const Json* value = Find(object, key);
    if (value == nullptr) {
      // A missing field has no value to point at, so the pointer names the enclosing object and
      // the message names the key. A wrong type is reported at the field itself.
      if (required) Fail(pointer, std::string("missing field '") + key + "'");
      return kEmpty;
    }
    if (!value->is_array()) Fail(pointer + "/" + key, "expected an array");
    return *value;
  }

  // A null fallback makes the field required; otherwise the fallback is copied into the result, so
  // it need not outlive the call.
  std::string String(const Json& object, const char* key, const std::string& pointer,
                     const std::string* fallback) const {
    const Json* value = Find(object, key);
    if (value == nullptr) {
      if (fallback == nullptr) Fail(pointer, std::string("missing field '") + key + "'");
      return *fallback;
    }
    if (!value->is_string()) Fail(pointer + "/" + key, "expected a string");
    return value->get<std::string>();
  }

  float Number(const Json& object, const char* key, const std::string& pointer,
               float fallback) const {
    const Json* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(pointer + "/" + key, "expected a number");
    const double d = value->get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, fails
    // too. A value such as 1e39 fits a double but lies beyond the float maximum of about 3.4e38,
    // and is refused before the cast below.
    if (!(std::abs(d) <= std::numeric_limits<float>::max())) {
      Fail(pointer + "/" + key, "expected a finite number");
    }
    return static_cast<float>(d);
  }

  int Integer(const Json& object, const char* key, const std::string& pointer, int fallback) const {
    const Json* value = Find(object, key);
    if (value == nullptr) return fallback;
    // Goes by how the number is written: 1.0 is parsed as floating point and is refused, although
    // its value is whole.
    if (!value->is_number_integer()) Fail(pointer + "/" + key, "expected an integer");
    // Unsigned first: a huge one must not wrap to a small or negative int.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    // For example 3000000000 is held as unsigned and exceeds 2147483647, so it stops here instead
    // of being narrowed by the conversion below.
    if (!fits) Fail(pointer + "/" + key, "an integer out of range");
    return value->get<int>();
  }

  bool Boolean(const Json& object, const char* key, const std::string& pointer,
               bool fallback) const {
    const Json* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(pointer + "/" + key, "expected true or false");
    return value->get<bool>();
  }

  // Escapes a key for use as one JSON pointer segment, where a slash would otherwise start a new
  // segment. Working character by character keeps the tildes it adds from being escaped again:
  // "a/b~c" becomes "a~1b~0c".
  static std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
      if (c == '~') {
        out += "~0";
      } else if (c == '/') {
        out += "~1";
      } else {
        out += c;
      }
    }
    return out;
  }

 private:
  std::string m_Source;
};

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Int:
      return "int";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    case AnimatorControllerParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

// Keeps the file's order, since a parameter's position in this vector is what conditions store. A
// file without the list gives an empty vector.
std::vector<AnimatorControllerParameter> ReadParameters(const Reader& r, const Json& root) {
  std::vector<AnimatorControllerParameter> out;
  std::unordered_set<std::string> names;
  const Json& list = r.Array(root, "parameters", "", false);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string p = "/parameters/" + std::to_string(i);
    const Json& item = r.Object(list[i], p);
    r.KnownFields(item, p, {"name", "type", "default"});
    AnimatorControllerParameter param;
    param.name = r.String(item, "name", p, nullptr);
    if (param.name.empty()) r.Fail(p + "/name", "a parameter needs a name");
    // insert reports false when the name is already in the set, so the later of two equal names is
    // the one blamed.
    if (!names.insert(param.name).second)
      r.Fail(p + "/name", "duplicate parameter '" + param.name + "'");
    const std::string type = r.String(item, "type", p, nullptr);
    // The type decides which default field is filled and how strictly "default" is read: 0.5 is
    // accepted for a float but refused for an int.
    if (type == "float") {
      param.type = AnimatorControllerParameterType::Float;
      param.defaultFloat = r.Number(item, "default", p, 0.0f);
    } else if (type == "int") {
      param.type = AnimatorControllerParameterType::Int;
      param.defaultInt = r.Integer(item, "default", p, 0);
    } else if (type == "bool") {
      param.type = AnimatorControllerParameterType::Bool;
      param.defaultBool = r.Boolean(item, "default", p, false);
    } else if (type == "trigger") {
      param.type = AnimatorControllerParameterType::Trigger;
      // Tests for presence, not value, so even "default": false is refused on a trigger.
      if (r.Find(item, "default") != nullptr) r.Fail(p + "/default", "a trigger has no default");
    } else {
      r.Fail(p + "/type", "unknown parameter type '" + type + "' (float, int, bool or trigger)");
    }
    out.push_back(std::move(param));
  }
  return out;
}

// The names are matched exactly, including case. Here p already points at the mode field itself,
// not at the condition around it.
AnimatorConditionMode ReadMode(const Reader& r, const std::string& mode, const std::string& p) {
  if (mode == "if") return AnimatorConditionMode::If;
  if (mode == "ifNot") return AnimatorConditionMode::IfNot;
  if (mode == "greater") return AnimatorConditionMode::Greater;
  if (mode == "less") return AnimatorConditionMode::Less;
  if (mode == "equals") return AnimatorConditionMode::Equals;
  if (mode == "notEqual") return AnimatorConditionMode::NotEqual;
  r.Fail(p, "unknown condition mode '" + mode + "' (if, ifNot, greater, less, equals, notEqual)");
}

// Decides which comparisons each parameter type allows: "equals" on a float or "ifNot" on a
// trigger makes ReadTransition fail.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorControllerParameterType;
  switch (type) {
    case T::Trigger:
      return mode == M::If;
    case T::Bool:
      return mode == M::If || mode == M::IfNot;
    case T::Float:
      return mode == M::Greater || mode == M::Less;
    case T::Int:
      return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
  }
  return false;
}

// Destinations are resolved after every state of the layer is known.
struct PendingTransition {
  int state;  // -1: the layer's AnyState list
  // A position in that list rather than an address, because the vectors holding states and
  // transitions may still reallocate while they grow.
  size_t index;
  std::string destination;
  std::string pointer;
};

// Returns the transition with its destination index still unresolved and passes the name out
// through the last argument; ReadLayer fills in the index once it has all states.
AnimatorStateTransition ReadTransition(const Reader& r, const Json& value, const std::string& p,
                                       bool anyState,
                                       const std::vector<AnimatorControllerParameter>& params,
                                       std::string& destination) {
  const Json& item = r.Object(value, p);
  // exitTime is listed as known for AnyState as well, so that it meets the specific error below
  // without an unknown-field warning first.
  if (anyState) {
    r.KnownFields(item, p,
                  {"to", "conditions", "duration", "offset", "canTransitionToSelf", "exitTime"});
  } else {
    r.KnownFields(item, p, {"to", "conditions", "duration", "offset", "exitTime"});
  }
  AnimatorStateTransition t;
  destination = r.String(item, "to", p, nullptr);
  const Json& conditions = r.Array(item, "conditions", p, false);
  for (size_t i = 0; i < conditions.size(); ++i) {
    const std::string cp = p + "/conditions/" + std::to_string(i);
    const Json& c = r.Object(conditions[i], cp);
    r.KnownFields(c, cp, {"parameter", "mode", "threshold"});
    const std::string name = r.String(c, "parameter", cp, nullptr);
    auto it = std::find_if(params.begin(), params.end(),
                           [&](const AnimatorControllerParameter& x) { return x.name == name; });
    if (it == params.end()) r.Fail(cp + "/parameter", "no parameter named '" + name + "'");
    AnimatorCondition condition;
    // Stores the distance from the start of the list, so a match on the third parameter gives 2.
    // Reordering the parameters after this point would redirect the condition.
    condition.parameter = static_cast<int>(it - params.begin());
    condition.mode = ReadMode(r, r.String(c, "mode", cp, nullptr), cp + "/mode");
    if (!ModeFits(condition.mode, it->type)) {
      r.Fail(cp + "/mode", "mode does not fit the " + std::string(TypeName(it->type)) +
                               " parameter '" + name + "'");
    }
    // Optional for every mode; when left out, 0 is stored.
    condition.threshold = r.Number(c, "threshold", cp, 0.0f);
    t.conditions.push_back(condition);
  }
  if (const Json* exit = r.Find(item, "exitTime")) {
    if (anyState) r.Fail(p + "/exitTime", "AnyState transitions have no exit time");
    (void)exit;
    t.hasExitTime = true;
    // The key is known to be present here, so the fallback is never used. Only negative values are
    // refused; 1.5 passes.
    t.exitTime = r.Number(item, "exitTime", p, 1.0f);
    if (t.exitTime < 0.0f) r.Fail(p + "/exitTime", "an exit time cannot be negative");
  }
  // Since an exit time was refused above for AnyState, this check makes at least one condition
  // mandatory there.
  if (!t.hasExitTime && t.conditions.empty()) {
    r.Fail(p, "a transition needs conditions or an exit time (it would fire every frame)");
  }
  t.duration = r.Number(item, "duration", p, 0.1f);
  if (t.duration < 0.0f) r.Fail(p + "/duration", "a duration cannot be negative");
  t.offset = r.Number(item, "offset", p, 0.0f);
  if (t.offset < 0.0f) r.Fail(p + "/offset", "an offset cannot be negative");
  t.canTransitionToSelf = r.Boolean(item, "canTransitionToSelf", p, true);
  return t;
}

// Works in three passes: read the states with their events, read the transitions while noting
// destination names, then turn those names into indices. The default state is looked up at the
// end.
AnimatorControllerLayer ReadLayer(const Reader& r, const Json& value, const std::string& p,
                                  const std::vector<AnimatorControllerParameter>& params) {
  const Json& item = r.Object(value, p);
  r.KnownFields(item, p, {"name", "weight", "ikPass", "defaultState", "states", "anyState"});
  AnimatorControllerLayer layer;
  layer.name = r.String(item, "name", p, nullptr);
  if (layer.name.empty()) r.Fail(p + "/name", "a layer needs a name");
  layer.defaultWeight = r.Number(item, "weight", p, 1.0f);
  if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
    r.Fail(p + "/weight", "a weight lies in 0..1");
  layer.ikPass = r.Boolean(item, "ikPass", p, false);

  const Json& states = r.Array(item, "states", p, true);
  // Also guarantees that front() below has an element when the default state is chosen.
  if (states.empty()) r.Fail(p + "/states", "a layer needs at least one state");
  std::vector<PendingTransition> pending;
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string sp = p + "/states/" + std::to_string(i);
    const Json& s = r.Object(states[i], sp);
    r.KnownFields(s, sp, {"name", "length", "loop", "speed", "events", "transitions"});
    AnimatorState state;
    state.name = r.String(s, "name", sp, nullptr);
    if (state.name.empty()) r.Fail(sp + "/name", "a state needs a name");
    // Checked before the state is added, so it cannot match itself. Unique names are what make
    // each destination lookup below unambiguous.
    if (layer.FindState(state.name) >= 0)
      r.Fail(sp + "/name", "duplicate state '" + state.name + "'");
    state.length = r.Number(s, "length", sp, 1.0f);
    if (state.length <= 0.0f) r.Fail(sp + "/length", "a clip length must be above 0");
    state.loop = r.Boolean(s, "loop", sp, false);
    state.speed = r.Number(s, "speed", sp, 1.0f);
    if (state.speed < 0.0f) r.Fail(sp + "/speed", "a speed cannot be negative");
    const Json& events = r.Array(s, "events", sp, false);
    for (size_t e = 0; e < events.size(); ++e) {
      const std::string ep = sp + "/events/" + std::to_string(e);
      const Json& ev = r.Object(events[e], ep);
      r.KnownFields(ev, ep, {"time", "name", "string", "int", "float"});
      AnimationEventKey key;
      key.time = r.Number(ev, "time", ep, 0.0f);
      // Needs the length read above. Both ends are included: with a length of 1.0, an event at 1.0
      // passes and one at 1.2 fails.
      if (key.time < 0.0f || key.time > state.length) {
        r.Fail(ep + "/time",
               "an event time lies within the clip (0.." + std::to_string(state.length) + ")");
      }
      key.name = r.String(ev, "name", ep, nullptr);
      if (key.name.empty()) r.Fail(ep + "/name", "an event needs a name");
      const std::string none;
      key.stringParameter = r.String(ev, "string", ep, &none);
      key.intParameter = r.Integer(ev, "int", ep, 0);
      key.floatParameter = r.Number(ev, "float", ep, 0.0f);
      state.events.push_back(std::move(key));
    }
    // Sorted only after every event has been checked, so error pointers use positions in the file.
    // Being stable, it keeps the file order of equal times: A at 0.5, B at 0.2 and C at 0.5 become
    // B, A, C.
    std::stable_sort(
        state.events.begin(), state.events.end(),
        [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
    layer.states.push_back(std::move(state));
  }
  // Destinations may name states listed later, so they are resolved once all are read.
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string sp = p + "/states/" + std::to_string(i);
    // The JSON entry and layer.states share the index i, because the first pass added exactly one
    // state per entry or threw. That pass also checked that each entry is an object.
    const Json& list = r.Array(states[i], "transitions", sp, false);
    for (size_t t = 0; t < list.size(); ++t) {
      const std::string tp = sp + "/transitions/" + std::to_string(t);
      std::string destination;
      layer.states[i].transitions.push_back(
          ReadTransition(r, list[t], tp, false, params, destination));
      // t is the position of the transition just appended, since each turn of the loop appends
      // one.
      pending.push_back({static_cast<int>(i), t, destination, tp});
    }
  }
  const Json& any = r.Array(item, "anyState", p, false);
  for (size_t t = 0; t < any.size(); ++t) {
    const std::string tp = p + "/anyState/" + std::to_string(t);
    std::string destination;
    layer.anyStateTransitions.push_back(ReadTransition(r, any[t], tp, true, params, destination));
    pending.push_back({-1, t, destination, tp});
  }
  for (const PendingTransition& t : pending) {
    const int index = layer.FindState(t.destination);
    if (index < 0)
      r.Fail(t.pointer + "/to",
             "no state named '" + t.destination + "' in layer '" + layer.name + "'");
    // Finds the list the entry came from: state 2 with index 0 leads to
    // layer.states[2].transitions[0], and state -1 to the AnyState list.
    auto& list = t.state < 0 ? layer.anyStateTransitions
                             : layer.states[static_cast<size_t>(t.state)].transitions;
    list[t.index].destination = index;
  }
  const std::string first = layer.states.front().name;
  // When the field is absent the first state's name is used, which the lookup below finds; only a
  // name given in the file can fail.
  const std::string defaultState = r.String(item, "defaultState", p, &first);
  layer.defaultState = layer.FindState(defaultState);
  if (layer.defaultState < 0) r.Fail(p + "/defaultState", "no state named '" + defaultState + "'");
  return layer;
}

}  // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& text,
                                                                  const std::string& sourceName) {
  Reader r(sourceName);
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Without the token last read, which can be most of a broken file.
    std::string problem = e.what();
    // find gives npos when the phrase is absent, and min then picks the full size, leaving the
    // message unchanged.
    problem.resize(std::min(problem.size(), problem.find("; last read")));
    throw AnimatorControllerError(sourceName, "invalid JSON: " + problem);
  }
  r.Object(root, "");
  r.KnownFields(root, "", {"parameters", "layers"});
  // Must come before the layers, whose conditions are resolved against this list.
  std::vector<AnimatorControllerParameter> params = ReadParameters(r, root);
  const Json& layerList = r.Array(root, "layers", "", true);
  if (layerList.empty()) r.Fail("/layers", "a controller needs at least one layer");
  std::vector<AnimatorControllerLayer> layers;
  for (size_t i = 0; i < layerList.size(); ++i) {
    const std::string lp = "/layers/" + std::to_string(i);
    layers.push_back(ReadLayer(r, layerList[i], lp, params));
    // Compares only with the layers before it, so the error points at the later of two equal
    // names.
    for (size_t j = 0; j < i; ++j) {
      if (layers[j].name == layers.back().name)
        r.Fail(lp + "/name", "duplicate layer '" + layers.back().name + "'");
    }
  }
  std::string name = sourceName;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // Only the last extension is removed: "anim/Hero.base.json" gives "Hero.base". A name whose only
  // dot comes first, such as ".json", is kept whole.
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  // The parameters may be moved out only now, as every ReadLayer call above needed them.
  return std::make_shared<const AnimatorController>(std::move(name), std::move(params),
                                                    std::move(layers));
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AnimatorControllerError(path, "cannot be read");
  std::ostringstream text;
  // An empty file yields empty text, which the parser then rejects as invalid JSON.
  text << in.rdbuf();
  return ParseAnimatorController(text.str(), path);
}

}  // namespace Engine
