// Each input line becomes a stroke (sampled with the drawing zone's 3-pixel rule), is judged
// against the templates of the asked-for types with their acceptance scores, and is answered with
// one JSON line. A line that cannot be a stroke is answered with {"error": ...}.
#include "app/RecognizeCommand.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "game/core/ConfigAssets.h"
#include "game/core/GameConfig.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/StrokeRecorder.h"
#include "game/gestures/recognizer/Recognizer.h"

namespace GlyphGauntlet {
namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureType;
using Json = nlohmann::json;

struct LineError {
  std::string message;
};

GestureRecognizer::GestureLine ReadLine(const Json& points, bool closed) {
  if (!points.is_array() || points.empty())
    throw LineError{"a line needs a non-empty \"points\" array"};
  ZR::Game::Data::StrokeRecorder recorder;
  bool first = true;
  for (const Json& p : points) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      throw LineError{"every point must be [x, y] with two numbers"};
    }
    const Engine::Vector2 v{p[0].get<float>(), p[1].get<float>()};
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw LineError{"coordinates must be finite"};
    if (first) {
      recorder.Begin(v);
      first = false;
    } else {
      recorder.Move(v);
    }
  }
  GestureRecognizer::GestureData data = recorder.Finish();
  GestureRecognizer::GestureLine line = std::move(data.lines.front());
  line.closedLine = closed;
  return line;
}

GestureRecognizer::GestureData ReadStroke(const Json& row) {
  GestureRecognizer::GestureData stroke;
  if (row.contains("points")) {
    stroke.lines.push_back(ReadLine(row["points"], false));
  } else if (row.contains("lines")) {
    const Json& lines = row["lines"];
    if (!lines.is_array() || lines.empty()) throw LineError{"\"lines\" must be a non-empty array"};
    for (const Json& l : lines) {
      if (!l.is_object() || !l.contains("points")) throw LineError{"every line needs \"points\""};
      const bool closed =
          l.contains("closed") && l["closed"].is_boolean() && l["closed"].get<bool>();
      stroke.lines.push_back(ReadLine(l["points"], closed));
    }
  } else {
    throw LineError{"no \"points\" or \"lines\""};
  }
  return stroke;
}

std::vector<GestureType::eType> ReadTypes(const Json& row,
                                          const std::vector<GestureType::eType>& defaults) {
  if (!row.contains("types")) return defaults;
  std::vector<GestureType::eType> types;
  const Json& list = row["types"];
  if (!list.is_array()) throw LineError{"\"types\" must be an array of gesture type names"};
  for (const Json& t : list) {
    const auto type = t.is_string() ? GestureType::FromName(t.get<std::string>()) : std::nullopt;
    if (!type) throw LineError{"unknown gesture type " + t.dump()};
    types.push_back(*type);
  }
  return types;
}

double Rounded(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

}  // namespace

int RunRecognize(const RecognizeOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  std::vector<GestureJudge::Entry> entries;
  std::vector<GestureType::eType> defaults;
  try {
    const Engine::Assets assets(options.assetsRoot);
    entries = ZR::Game::Data::GestureTemplatesAsset::Load(assets).ToEntries();
    if (options.level) {
      // The level table is validated with the rest of the configuration.
      ZR::Game::Data::ConfigAssets::LoadAll(assets);
      auto* entry = ZR::Game::Data::GameConfig::Instance()->Levels.m_LevelGesturesData.EntryFor(
          *options.level);
      if (entry) defaults = entry->m_Gestures;
    }
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
  if (!options.level) {
    for (const GestureJudge::Entry& e : entries) defaults.push_back(e.Type);
  }
  const GestureJudge judge(std::move(entries));
  GestureRecognizer::Recognizer recognizer;

  std::string text;
  while (std::getline(in, text)) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    Json answer;
    try {
      const Json row = Json::parse(text);
      if (!row.is_object()) throw LineError{"a line must be a JSON object"};
      const GestureRecognizer::GestureData stroke = ReadStroke(row);
      const std::vector<GestureType::eType> types = ReadTypes(row, defaults);
      const auto start = std::chrono::steady_clock::now();
      const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke, types);
      const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
      answer["type"] = std::string(GestureType::Name(verdict.Type));
      answer["template"] = verdict.PatternId.empty() ? Json(nullptr) : Json(verdict.PatternId);
      answer["score"] = verdict.PatternId.empty() ? 0.0 : Rounded(verdict.score());
      answer["accepted"] = verdict.Accepted;
      answer["micros"] = micros;
    } catch (const Json::exception& e) {
      answer = Json{{"error", std::string("not JSON: ") + e.what()}};
    } catch (const LineError& e) {
      answer = Json{{"error", e.message}};
    }
    out << answer.dump() << "\n";
  }
  return 0;
}

}  // namespace GlyphGauntlet
