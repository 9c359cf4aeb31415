// Parsing asset text: syntax errors with line and column, duplicate keys reported.
#include "engine/assets/Json.h"

#include <set>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Where the parser is, so that a duplicate key can be named by its JSON pointer.
struct Frame {
  bool isArray = false;
  std::size_t index = static_cast<std::size_t>(-1);  // the first element makes it 0
  // The member read last, set by the key event; it stays empty in an array's frame.
  std::string key;
  // Each object has its own set, so the same name in a sibling or nested object is no duplicate.
  std::set<std::string, std::less<>> keys;
};

// Joins the frames from the outermost inwards, each giving one token. In {"a":[5,{"b":1,"b":2}]}
// the second "b" is reached through key "a", index 1 and key "b", which gives "/a/1/b".
std::string PointerOf(const std::vector<Frame>& frames) {
  std::string pointer;
  for (const Frame& frame : frames) {
    pointer += '/';
    pointer += frame.isArray ? std::to_string(frame.index) : JsonPointerToken(frame.key);
  }
  return pointer;
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 8:
// syntax error while parsing value - ...; last read: '...'"; the place is given separately, so
// keep what follows it, without the token last read (it can be most of a broken file).
std::string ProblemOf(std::string message) {
  const std::size_t token = message.find("; last read");
  if (token != std::string::npos) message.resize(token);
  std::size_t column = message.find(", column ");
  std::size_t start = column == std::string::npos ? std::string::npos : message.find(": ", column);
  if (start == std::string::npos) {
    start = message.find("] ");
    return start == std::string::npos ? message : message.substr(start + 2);
  }
  return message.substr(start + 2);
}

}  // namespace

// Works in one pass over the source characters, so the "~" of an escape it has just written is not
// escaped again: "a/b~c" becomes "a~1b~0c".
std::string JsonPointerToken(std::string_view key) {
  std::string token;
  token.reserve(key.size());
  for (char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

Json ParseJson(std::string_view text, std::string_view file) {
  std::vector<Frame> frames;
  auto beginElement = [&frames] {
    if (!frames.empty() && frames.back().isArray) ++frames.back().index;
  };
  Json::parser_callback_t track = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        beginElement();
        if (frames.size() >= k_MaxJsonDepth) {
          throw AssetError(file, PointerOf(frames),
                           "nested deeper than " + std::to_string(k_MaxJsonDepth) + " levels");
        }
        frames.push_back(
            {event == Json::parse_event_t::array_start, static_cast<std::size_t>(-1), {}, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!frames.empty()) frames.pop_back();
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames.back();
        frame.key = parsed.get<std::string>();
        if (!frame.keys.insert(frame.key).second) {
          Log::Warning(std::string(file) + ":" + PointerOf(frames) +
                       ": duplicate field, the last one is used");
        }
        break;
      }
      case Json::parse_event_t::value:
        beginElement();
        break;
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), track);
  } catch (const Json::parse_error& error) {
    // error.byte counts from 1 and points at the character that broke the syntax.
    const std::size_t offset = error.byte == 0 ? 0 : std::min(error.byte - 1, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    const std::size_t column = offset - lineStart + 1;
    throw AssetError(file, std::to_string(line) + ":" + std::to_string(column),
                     ProblemOf(error.what()));
  }
}

std::string DescribeJsonKind(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unexpected value";
}

}  // namespace Engine
