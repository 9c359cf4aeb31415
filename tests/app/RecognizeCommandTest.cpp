// The recognize command answers every line, judges as the game does, and survives bad input.
#include "app/RecognizeCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Feeds JSON Lines text to the recognize command through string streams and checks the answers it
// writes, using the assets of the source tree. The helper parses each output line as JSON, so an
// answer that is not valid JSON throws and fails the test. Strokes are built as JSON text, either
// written out by hand or generated as a circle. Tests that need the error stream or a level call
// the command directly.
std::vector<nlohmann::json> Recognize(const std::string& input, int* code = nullptr) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int rc = GlyphGauntlet::RunRecognize({GG_SOURCE_DIR "/assets", std::nullopt}, in, out, err);
  if (code) *code = rc;
  std::vector<nlohmann::json> lines;
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Returns n + 1 points as a JSON array, centred on (300, 500). The loop includes i = n, so the
// last point falls back on the first and closes the stroke: with r = 150 both are about (450,
// 500).
std::string Circle(int n, float r) {
  std::string points;
  for (int i = 0; i <= n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    points += (i ? "," : "") + std::string("[") + std::to_string(300 + r * std::cos(a)) + "," +
              std::to_string(500 + r * std::sin(a)) + "]";
  }
  return "[" + points + "]";
}

TEST(RecognizeCommandTest, JudgesStrokesAgainstTheAskedTypes) {
  const std::string circle = Circle(64, 150);
  const auto answers =
      Recognize("{\"points\":" + circle + "}\n" + "{\"points\":" + circle +
                ",\"types\":[\"LineH\"]}\n" + "{\"lines\":[{\"points\":[[100,400],[400,400]]}]}\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["type"], "Circle");
  EXPECT_TRUE(answers[0]["accepted"].get<bool>());
  EXPECT_GT(answers[0]["score"].get<double>(), 0.78);
  EXPECT_EQ(answers[1]["type"], "None") << "a circle is not accepted when only LineH is asked";
  // The closest template is still reported when nothing is accepted, so type and template can
  // disagree.
  EXPECT_EQ(answers[1]["template"], "lineh");
  EXPECT_EQ(answers[2]["type"], "LineH");
}

TEST(RecognizeCommandTest, BadLinesGetAnErrorAndTheRunGoesOn) {
  int code = -1;
  std::string huge = "[";
  // Gives [[0,1],[1,1],...,[6,1],[0,1],...]: 100,000 points running back and forth along one short
  // segment.
  for (int i = 0; i < 100000; ++i) huge += (i ? ",[" : "[") + std::to_string(i % 7) + ",1]";
  huge += "]";
  const auto answers = Recognize(
      "not json\n"
      "{\"points\":[]}\n"
      "{\"nothing\":1}\n"
      "{\"points\":[[1e400,0],[1,1]]}\n"
      "{\"points\":[[1,2]],\"types\":[\"Nope\"]}\n"
      "{\"points\":[[5,5]]}\n"
      "{\"points\":[[5,5],[5,5],[5,5]]}\n"
      "{\"points\":" +
          huge +
          "}\n"
          "{\"points\":[[0,0],[200,0]]}\n",
      &code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(answers.size(), 9u);
  // Answers 0 to 4 are errors: text that is not JSON, no points, no stroke key, a number beyond
  // the range of a double, and an unknown type.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(answers[static_cast<size_t>(i)].contains("error")) << i;
  // Answers 5 to 7 are well-formed strokes that match nothing: a single point, one point repeated,
  // and the huge stroke. They are judged and not accepted, without an error.
  for (int i = 5; i < 8; ++i) {
    EXPECT_FALSE(answers[static_cast<size_t>(i)].contains("error")) << i;
    EXPECT_EQ(answers[static_cast<size_t>(i)]["accepted"], false) << i;
  }
  EXPECT_EQ(answers[8]["type"], "LineH");
}

TEST(RecognizeCommandTest, MissingTemplatesEndWithCodeTwo) {
  std::istringstream in("{}\n");
  std::ostringstream out, err;
  EXPECT_EQ(GlyphGauntlet::RunRecognize({"/nonexistent", std::nullopt}, in, out, err), 2);
  EXPECT_NE(err.str().find("gestures/templates.json"), std::string::npos) << err.str();
}

}  // namespace

namespace {

TEST(RecognizeCommandTest, LevelLimitsTheDefaultTypesToWhatTheLevelAsks) {
  // Level 1 asks only for lines: a circle is then judged against line templates alone.
  std::istringstream in("{\"points\":" + Circle(64, 150) + "}\n");
  std::ostringstream out, err;
  GlyphGauntlet::RecognizeOptions options{GG_SOURCE_DIR "/assets", 1};
  // Stops here on failure, since parsing empty output below would throw and hide the message.
  ASSERT_EQ(GlyphGauntlet::RunRecognize(options, in, out, err), 0) << err.str();
  const auto answer = nlohmann::json::parse(out.str());
  EXPECT_EQ(answer["type"], "None");
  // Either line template may be the closest to a circle, so both are allowed.
  EXPECT_TRUE(answer["template"] == "lineh" || answer["template"] == "linev") << answer.dump();
}

}  // namespace
