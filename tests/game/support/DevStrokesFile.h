// Reads the development strokes (tests/data/dev-unistrokes.jsonl) for the template quality test
// and the benchmark; the authored templates they are matched against are read by the game's own
// loader (GestureTemplatesAsset). Header-only so that the benchmark can use it without a test
// library.
#pragma once

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/GestureData.h"

namespace GestureTest {

struct DevStroke {
  std::string label;
  // The gesture type the shape counts as; empty for shapes the game never asks for.
  std::optional<ZR::Game::Data::GestureType::eType> type;
  int subject = 0;
  GestureRecognizer::GestureData stroke;
};

// The strokes were recorded with y growing downward; the game's screen has y growing upward, so
// every y becomes kScreenHeight - y.
inline std::vector<DevStroke> LoadDevStrokes(const std::string& path) {
  constexpr float kScreenHeight = 1000.0f;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<DevStroke> strokes;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty()) continue;
    const nlohmann::json row = nlohmann::json::parse(text);
    DevStroke stroke;
    stroke.label = row.at("label").get<std::string>();
    stroke.subject = row.value("subject", 0);
    if (!row.at("type").is_null()) {
      stroke.type = ZR::Game::Data::GestureType::FromName(row.at("type").get<std::string>());
      if (!stroke.type) throw std::runtime_error(path + ": unknown type in " + stroke.label);
    }
    GestureRecognizer::GestureLine line;
    for (const nlohmann::json& p : row.at("points")) {
      line.points.emplace_back(p.at(0).get<float>(), kScreenHeight - p.at(1).get<float>());
    }
    stroke.stroke.lines.push_back(std::move(line));
    strokes.push_back(std::move(stroke));
  }
  return strokes;
}

}  // namespace GestureTest
