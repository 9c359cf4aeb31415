// The controller asset format: defaults, every refusal with its JSON pointer, unknown fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/Log.h"

namespace {

using Engine::AnimatorControllerError;
using Engine::ParseAnimatorController;

// One layer with states A and B and parameters F (float) and T (trigger); `state` and `extra`
// are spliced into state A and the layer.
std::string Doc(const std::string& state, const std::string& extra = "") {
  // The state text is pasted straight after "name": "A", and the extra text straight after the
  // states array, so each must begin with a comma; an empty string adds nothing. A is
  // /layers/0/states/0 in the pointers expected below, and B is there as a transition target.
  return R"({ "parameters": [ {"name": "F", "type": "float"}, {"name": "T", "type": "trigger"} ],
              "layers": [ { "name": "Base", "states": [ { "name": "A")" +
         state + R"( },
                                                        { "name": "B" } ])" +
         extra + R"( } ] })";
}

// Each document breaks one rule and must make the parser throw an error whose message starts with
// the file name and the JSON pointer of the faulty spot.
TEST(AnimatorControllerLoaderTest, RefusalsNameTheFileAndThePointer) {
  struct Case {
    std::string json;
    std::string prefix;  // the start of the message
  };
  // The pointer of the document root is the empty string, so errors there read "test.json::" with
  // the two colons touching, while a syntax error comes with no pointer. A missing field is
  // reported at the object that lacks it, a bad value at the field itself. The event time case
  // ends after the pointer, which leaves the rest of its wording open.
  const Case cases[] = {
      {"{", "test.json: invalid JSON"},
      {"[]", "test.json:: expected an object"},
      {"{}", "test.json:: missing field 'layers'"},
      {R"({"layers": []})", "test.json:/layers: a controller needs at least one layer"},
      {R"({"layers": [ {"name": "Base", "states": []} ]})",
       "test.json:/layers/0/states: a layer needs at least one state"},
      {R"({"layers": [ {"name": "Base"} ]})", "test.json:/layers/0: missing field 'states'"},
      {Doc(R"(, "length": 0)"),
       "test.json:/layers/0/states/0/length: a clip length must be above 0"},
      {Doc(R"(, "length": "long")"), "test.json:/layers/0/states/0/length: expected a number"},
      {Doc(R"(, "speed": -1)"), "test.json:/layers/0/states/0/speed: a speed cannot be negative"},
      {Doc(R"(, "events": [ {"time": 1.5, "name": "E"} ])"),
       "test.json:/layers/0/states/0/events/0/time: "},
      {Doc(R"(, "events": [ {"time": 0.5} ])"),
       "test.json:/layers/0/states/0/events/0: missing field 'name'"},
      {Doc(R"(, "transitions": [ {"to": "Nope", "exitTime": 1} ])"),
       "test.json:/layers/0/states/0/transitions/0/to: no state named 'Nope'"},
      {Doc(R"(, "transitions": [ {"to": "B", "conditions": [ {"parameter": "G", "mode": "if"} ]} ])"),
       "test.json:/layers/0/states/0/transitions/0/conditions/0/parameter: no parameter named 'G'"},
      {Doc(R"(, "transitions": [ {"to": "B", "conditions": [ {"parameter": "F", "mode": "equals"} ]} ])"),
       "test.json:/layers/0/states/0/transitions/0/conditions/0/mode: mode does not fit the float "
       "parameter 'F'"},
      {Doc(R"(, "transitions": [ {"to": "B", "conditions": [ {"parameter": "T", "mode": "ifNot"} ]} ])"),
       "test.json:/layers/0/states/0/transitions/0/conditions/0/mode: mode does not fit the "
       "trigger"},
      {Doc(R"(, "transitions": [ {"to": "B", "conditions": [ {"parameter": "T", "mode": "sometimes"} ]} ])"),
       "test.json:/layers/0/states/0/transitions/0/conditions/0/mode: unknown condition mode "
       "'sometimes'"},
      {Doc(R"(, "transitions": [ {"to": "B"} ])"),
       "test.json:/layers/0/states/0/transitions/0: a transition needs conditions or an exit time"},
      {Doc(R"(, "transitions": [ {"to": "B", "exitTime": 1, "duration": -0.5} ])"),
       "test.json:/layers/0/states/0/transitions/0/duration: a duration cannot be negative"},
      {Doc("", R"(, "anyState": [ {"to": "B", "exitTime": 0.5} ])"),
       "test.json:/layers/0/anyState/0/exitTime: AnyState transitions have no exit time"},
      {Doc("", R"(, "defaultState": "C")"), "test.json:/layers/0/defaultState: no state named 'C'"},
      {Doc("", R"(, "weight": 2)"), "test.json:/layers/0/weight: a weight lies in 0..1"},
      {R"({"layers": [ {"name": "Base", "states": [ {"name": "A"}, {"name": "A"} ]} ]})",
       "test.json:/layers/0/states/1/name: duplicate state 'A'"},
      {R"({"layers": [ {"name": "L", "states": [ {"name": "A"} ]}, {"name": "L", "states": [ {"name": "A"} ]} ]})",
       "test.json:/layers/1/name: duplicate layer 'L'"},
      {R"({"parameters": [ {"name": "P", "type": "int"}, {"name": "P", "type": "bool"} ], "layers": [ {"name": "L", "states": [ {"name": "A"} ]} ]})",
       "test.json:/parameters/1/name: duplicate parameter 'P'"},
      {R"({"parameters": [ {"name": "P", "type": "trigger", "default": true} ], "layers": [ {"name": "L", "states": [ {"name": "A"} ]} ]})",
       "test.json:/parameters/0/default: a trigger has no default"},
      {R"({"parameters": [ {"name": "P", "type": "int", "default": 1.5} ], "layers": [ {"name": "L", "states": [ {"name": "A"} ]} ]})",
       "test.json:/parameters/0/default: expected an integer"},
      {R"({"parameters": [ {"name": "P", "type": "vector"} ], "layers": [ {"name": "L", "states": [ {"name": "A"} ]} ]})",
       "test.json:/parameters/0/type: unknown parameter type 'vector'"},
  };
  // The document is part of the failure output in both branches, because the cases share one loop
  // and a line number alone would not tell them apart.
  for (const Case& c : cases) {
    try {
      ParseAnimatorController(c.json, "test.json");
      // Reached only when the parser returned normally. ADD_FAILURE does not end the test, so the
      // remaining cases still run; an exception of an unrelated type would get past the catch
      // below and end the loop.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const AnimatorControllerError& e) {
      // Searching backwards from position 0 can only match at the very start, so a result of 0
      // means "starts with the prefix". A prefix found later in the message does not count.
      EXPECT_EQ(std::string(e.what()).rfind(c.prefix, 0), 0u)
          << e.what() << "\n  expected: " << c.prefix;
    }
  }
}

// The document leaves out every optional field that is checked here. The AnyState transition
// carries a condition because one without would be refused, AnyState transitions having no exit
// time to fall back on.
TEST(AnimatorControllerLoaderTest, MissingFieldsTakeTheirDefaults) {
  const auto c = ParseAnimatorController(
      Doc("",
          R"(, "anyState": [ {"to": "A", "conditions": [ {"parameter": "T", "mode": "if"} ]} ])"),
      "dir/hero.json");
  // The controller is named after its path without directory and extension: "dir/hero.json" gives
  // "hero".
  EXPECT_EQ(c->name(), "hero");
  ASSERT_EQ(c->layers().size(), 1u);
  const Engine::AnimatorControllerLayer& layer = c->layers()[0];
  EXPECT_EQ(layer.defaultWeight, 1.0f);
  EXPECT_FALSE(layer.ikPass);
  // The default state is held as an index into the layer's states; with no "defaultState" field it
  // is the first one listed, A.
  EXPECT_EQ(layer.defaultState, 0);
  const Engine::AnimatorState& a = layer.states[0];
  EXPECT_EQ(a.length, 1.0f);
  EXPECT_FALSE(a.loop);
  EXPECT_EQ(a.speed, 1.0f);
  const Engine::AnimatorStateTransition& t = layer.anyStateTransitions[0];
  EXPECT_EQ(t.duration, 0.1f);
  EXPECT_EQ(t.offset, 0.0f);
  EXPECT_FALSE(t.hasExitTime);
  EXPECT_TRUE(t.canTransitionToSelf);
  // FindParameter returns a position in parameters(), so F, declared first, is 0 and the next line
  // can read it there.
  EXPECT_EQ(c->FindParameter("F"), 0);
  EXPECT_EQ(c->parameters()[0].defaultFloat, 0.0f);
}

// Unlike the refusals above, an unknown field only logs a warning: the parse succeeds and the
// field is ignored.
TEST(AnimatorControllerLoaderTest, UnknownFieldsAreReportedWithTheirPointer) {
  std::vector<std::string> warnings;
  // The sink receives a view, so the text is copied into an owned string. It also holds a
  // reference to the local vector and must be taken out before the vector goes out of scope.
  Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view m) {
    if (level == Engine::LogLevel::Warning) warnings.emplace_back(m);
  });
  const auto c = ParseAnimatorController(
      R"({"layers": [ {"name": "Base", "colour": "red", "states": [ {"name": "A", "lenght": 2} ]} ]})",
      "test.json");
  // The sink is removed as soon as the parse is over, so nothing logged later can be added to the
  // list or reach the vector after its lifetime.
  Engine::Log::ResetForTests();
  // Comparing the whole list also proves that no further warning was logged and that the layer's
  // own field is reported before the one in its state.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "test.json:/layers/0/colour: unknown field 'colour'",
                          "test.json:/layers/0/states/0/lenght: unknown field 'lenght'"}));
  // The document says "lenght": 2; the real length stays at its default of 1.
  EXPECT_EQ(c->layers()[0].states[0].length, 1.0f) << "the misspelt field does not count";
}

// An unreadable file raises the same error type as a bad document, so a caller can handle both
// with one catch.
TEST(AnimatorControllerLoaderTest, AFileThatCannotBeReadIsAnError) {
  EXPECT_THROW(Engine::LoadAnimatorController("/nonexistent/controller.json"),
               AnimatorControllerError);
}

}  // namespace
