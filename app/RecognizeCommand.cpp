// Each input line becomes a stroke (sampled with the drawing zone's 3-pixel rule), is judged
// against the templates of the asked-for types with their acceptance scores, and is answered with
// one JSON line. A line that cannot be a stroke is answered with {"error": ...}, so the n-th
// answer always belongs to the n-th line. The input is whatever a user pipes in: a line is read
// only up to a cap, nesting is bounded while parsing (nothing below may recurse without limit),
// and an error never quotes more than a few bytes of the line, replaced where not UTF-8.
#include "app/RecognizeCommand.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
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

// Answers strokes given as JSON text, one line at a time. RunRecognize first loads the templates
// and picks the default types, then parses each line, has ReadStroke and ReadTypes turn it into a
// stroke and a list of types, and passes both to the judge. The readers throw this error for input
// of the wrong shape; the loop catches it, so one bad line costs only its own answer. The judge
// and the recognizer are made once and serve the whole run.
struct LineError {
  std::string message;
};

// How much of an unknown type name an error quotes.
constexpr std::size_t k_QuotedNameBytes = 40;

// Parses one line. Nesting deeper than any stroke needs is refused here, before anything walks
// the document recursively.
Json ParseRow(std::string_view text) {
  return Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t event, Json&) {
    if (depth >= k_MaxRecognizeDepth &&
        (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
      throw LineError{"nested deeper than " + std::to_string(k_MaxRecognizeDepth) + " levels"};
    }
    return true;
  });
}

// The parser's message without the token it last read (which can be most of the line).
std::string SyntaxProblem(const Json::exception& e) {
  std::string message = e.what();
  const std::size_t tail = message.find("; last read");
  if (tail != std::string::npos) message.resize(tail);
  const std::size_t tag = message.find("] ");
  return tag == std::string::npos ? message : message.substr(tag + 2);
}

std::string Described(const Json& value) {
  if (value.is_string()) {
    const std::string& name = value.get_ref<const std::string&>();
    const Json quoted = name.size() <= k_QuotedNameBytes
                            ? Json(name)
                            : Json(name.substr(0, k_QuotedNameBytes) + "...");
    return quoted.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  if (value.is_number()) return "(a number)";
  if (value.is_array()) return "(an array)";
  if (value.is_object()) return "(an object)";
  return "(" + std::string(value.type_name()) + ")";
}

GestureRecognizer::GestureLine ReadLine(const Json& points, bool closed) {
  if (!points.is_array() || points.empty())
    throw LineError{"a line needs a non-empty \"points\" array"};
  ZR::Game::Data::StrokeRecorder recorder;
  bool first = true;
  for (const Json& p : points) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      throw LineError{"every point must be [x, y] with two numbers"};
    }
    // Checked as doubles: a number beyond float's range has no float to become.
    const double x = p[0].get<double>();
    const double y = p[1].get<double>();
    constexpr double k_Largest = std::numeric_limits<float>::max();
    if (!(std::abs(x) <= k_Largest && std::abs(y) <= k_Largest)) {
      throw LineError{"coordinates must be finite"};
    }
    const Engine::Vector2 v{static_cast<float>(x), static_cast<float>(y)};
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
    if (!type) throw LineError{"unknown gesture type " + Described(t)};
    types.push_back(*type);
  }
  return types;
}

// Three decimals, worked out in double so the JSON shows a short number: 0.87654 becomes 876.54,
// then 877, then 0.877.
double Rounded(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

Json Judge(const GestureJudge& judge, GestureRecognizer::Recognizer& recognizer,
           std::string_view text, const std::vector<GestureType::eType>& defaults) {
  if (text.find_first_not_of(" \t\r") == std::string_view::npos) {
    return Json{{"error", "an empty line"}};
  }
  try {
    const Json row = ParseRow(text);
    if (!row.is_object()) throw LineError{"a line must be a JSON object"};
    const GestureRecognizer::GestureData stroke = ReadStroke(row);
    const std::vector<GestureType::eType> types = ReadTypes(row, defaults);
    const auto start = std::chrono::steady_clock::now();
    const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke, types);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    Json answer;
    answer["type"] = std::string(GestureType::Name(verdict.Type));
    answer["template"] = verdict.PatternId.empty() ? Json(nullptr) : Json(verdict.PatternId);
    answer["score"] = verdict.PatternId.empty() ? 0.0 : Rounded(verdict.score());
    answer["accepted"] = verdict.Accepted;
    answer["micros"] = micros;
    return answer;
  } catch (const Json::exception& e) {
    return Json{{"error", "not JSON: " + SyntaxProblem(e)}};
  } catch (const LineError& e) {
    return Json{{"error", e.message}};
  }
}

// One answer line, flushed so a program that feeds lines one by one gets each answer at once. A
// template name or an error cannot stop the dump: bytes that are not UTF-8 are replaced.
void Answer(std::ostream& out, const Json& answer) {
  out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out.flush();
}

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

  std::vector<char> buffer(k_MaxRecognizeLineBytes + 1);
  for (;;) {
    // getline fails with characters stored only when the line does not fit the buffer.
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) break;
    const bool ended = in.eof();
    std::size_t length = static_cast<std::size_t>(in.gcount());
    if (in.fail() && !ended) {
      // Answered before its rest is skipped, which may never end (a device, an endless pipe).
      Answer(out, Json{{"error", "a line longer than " + std::to_string(k_MaxRecognizeLineBytes) +
                                     " bytes"}});
      in.clear();
      in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      if (in.bad() || in.eof()) break;
      continue;
    }
    if (ended && length == 0) break;
    if (!ended) --length;  // the newline was extracted, not stored
    Answer(out, Judge(judge, recognizer, std::string_view(buffer.data(), length), defaults));
    if (ended) break;
  }
  if (in.bad()) {
    err << "glyph-gauntlet: the input could not be read to its end\n";
    return 1;
  }
  return 0;
}

}  // namespace GlyphGauntlet
