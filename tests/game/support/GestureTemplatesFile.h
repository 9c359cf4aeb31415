// Reads the authored gesture templates (assets/gestures/templates.json) and the development
// strokes (tests/data/dev-unistrokes.jsonl) for the template quality test and the benchmark.
// Header-only so that the benchmark can use it without a test library.
#pragma once

#include <cstddef>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/GesturePattern.h"

namespace GestureTest {

inline std::vector<ZR::Game::Data::GestureJudge::Entry> LoadGestureTemplates(
    const std::string& path) {
  using ZR::Game::Data::GestureJudge;
  using ZR::Game::Data::GestureType;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  const nlohmann::json file = nlohmann::json::parse(in);
  std::vector<GestureJudge::Entry> entries;
  for (const nlohmann::json& gesture : file.at("gestures")) {
    GestureJudge::Entry entry;
    const std::string typeName = gesture.at("type").get<std::string>();
    const auto type = GestureType::FromName(typeName);
    if (!type) throw std::runtime_error(path + ": unknown gesture type " + typeName);
    entry.Type = *type;
    entry.ChanceToSpawn = gesture.value("chanceToSpawn", 0);
    entry.ScoreToAccept = gesture.value("scoreToAccept", 0.725f);
    for (const nlohmann::json& t : gesture.at("templates")) {
      auto pattern = std::make_shared<GestureRecognizer::GesturePattern>();
      pattern->id = t.at("id").get<std::string>();
      pattern->useLinesOrder = t.value("useLinesOrder", false);
      pattern->useLinesDirections = t.value("useLinesDirections", false);
      for (const nlohmann::json& l : t.at("lines")) {
        GestureRecognizer::GestureLine line;
        line.closedLine = l.value("closed", false);
        for (const nlohmann::json& p : l.at("points")) {
          line.points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
        }
        pattern->gesture.lines.push_back(std::move(line));
      }
      entry.Patterns.push_back(std::move(pattern));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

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
