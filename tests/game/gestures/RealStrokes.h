// Reads the real strokes of the development files (tests/data/dev-unistrokes.jsonl and
// dev-more.jsonl) as the game would have captured them: y flipped to the screen's upward y, and
// the points sampled with the drawing zone's 3-pixel rule, so that the template quality test, the
// benchmark and scripts/gesture-table judge the same strokes. Header-only so that the benchmark
// can use it without a test library.
#pragma once

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gestures/GestureType.h"
#include "game/gestures/StrokeRecorder.h"
#include "game/gestures/recognizer/GestureData.h"

namespace GestureTest {

struct RealStroke {
  std::string label;
  // The gesture type the shape counts as; empty for shapes the game never asks for.
  std::optional<ZR::Game::Data::GestureType::eType> type;
  // Who drew it: the recording set and the person within it (numbers and names both occur).
  std::string person;
  GestureRecognizer::GestureData stroke;
};

inline std::vector<RealStroke> LoadRealStrokes(const std::string& path) {
  // The recordings have y growing downward; any height serves for the flip.
  constexpr float kScreenHeight = 1000.0f;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<RealStroke> strokes;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty()) continue;
    const nlohmann::json row = nlohmann::json::parse(text);
    RealStroke stroke;
    stroke.label = row.at("label").get<std::string>();
    const nlohmann::json& subject = row.at("subject");
    stroke.person = row.value("source", std::string()) + "/" +
                    (subject.is_string() ? subject.get<std::string>() : subject.dump());
    if (!row.at("type").is_null()) {
      stroke.type = ZR::Game::Data::GestureType::FromName(row.at("type").get<std::string>());
      if (!stroke.type) throw std::runtime_error(path + ": unknown type in " + stroke.label);
    }
    ZR::Game::Data::StrokeRecorder recorder;
    bool first = true;
    for (const nlohmann::json& p : row.at("points")) {
      const Engine::Vector2 v{p.at(0).get<float>(), kScreenHeight - p.at(1).get<float>()};
      if (first) {
        recorder.Begin(v);
        first = false;
      } else {
        recorder.Move(v);
      }
    }
    stroke.stroke = recorder.Finish();
    if (stroke.stroke.lines.empty()) throw std::runtime_error(path + ": a stroke without points");
    strokes.push_back(std::move(stroke));
  }
  return strokes;
}

// Both development files, in file order.
inline std::vector<RealStroke> LoadAllRealStrokes(const std::string& dataDir) {
  std::vector<RealStroke> all = LoadRealStrokes(dataDir + "/dev-unistrokes.jsonl");
  for (RealStroke& s : LoadRealStrokes(dataDir + "/dev-more.jsonl")) all.push_back(std::move(s));
  return all;
}

}  // namespace GestureTest
