// Reads the tournament's settings files field by field.
#include "game/tournament/TournamentJsonReader.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace ZR::Game::Data {

namespace {

// Copies JSON values into settings fields after checking them, and collects problems in a shared
// report instead of throwing or stopping. Each reader looks its key up, leaves the output
// untouched when the key is missing or the value is refused, and writes it only at the end. The
// two Range readers build on Object and on Int or Float, and paths grow by one key per level so a
// message can point at the exact field.
std::string Join(const std::string& i_Path, const char* i_Key) { return i_Path + "/" + i_Key; }

constexpr std::array<std::pair<std::string_view, GameConstants::eMiniGameType>, 5> k_MiniGames{{
    {"Running", GameConstants::eMiniGameType::Running},
    {"PistolDuel", GameConstants::eMiniGameType::PistolDuel},
    {"MagicDuel", GameConstants::eMiniGameType::MagicDuel},
    {"Climbing", GameConstants::eMiniGameType::Climbing},
    {"BalloonsWar", GameConstants::eMiniGameType::BalloonsWar},
}};

}  // namespace

// The root has an empty path and is printed as "/", so a message always shows a location between
// the file name and the text.
void TournamentJsonReader::Error(const std::string& i_Path, const std::string& i_Message) {
  m_Report.Errors.push_back(m_File + ": " + (i_Path.empty() ? "/" : i_Path) + ": " + i_Message);
}

void TournamentJsonReader::Warning(const std::string& i_Path, const std::string& i_Message) {
  m_Report.Warnings.push_back(m_File + ": " + (i_Path.empty() ? "/" : i_Path) + ": " + i_Message);
}

bool TournamentJsonReader::Object(const nlohmann::json& i_Object, const std::string& i_Path,
                                  const std::vector<std::string>& i_Known) {
  if (!i_Object.is_object()) {
    Error(i_Path, "expected an object");
    return false;
  }
  for (const auto& [key, value] : i_Object.items()) {
    if (std::find(i_Known.begin(), i_Known.end(), key) == i_Known.end()) {
      // An unknown key does not affect the result; only a value that is not an object returns
      // false.
      Warning(i_Path + "/" + key, "unknown field, ignored");
    }
  }
  return true;
}

void TournamentJsonReader::Float(const nlohmann::json& i_Object, const std::string& i_Path,
                                 const char* i_Key, float& o_Value, float i_Min) {
  const auto found = i_Object.find(i_Key);
  if (found == i_Object.end()) return;
  if (!found->is_number()) {
    Error(Join(i_Path, i_Key), "expected a number");
    return;
  }
  const float value = found->get<float>();
  // Written as a negated comparison so that NaN, which fails every ordering test, is refused too.
  if (!(value >= i_Min)) {
    Error(Join(i_Path, i_Key), "must be at least " + std::to_string(i_Min));
    return;
  }
  o_Value = value;
}

void TournamentJsonReader::Int(const nlohmann::json& i_Object, const std::string& i_Path,
                               const char* i_Key, int& o_Value, int i_Min) {
  const auto found = i_Object.find(i_Key);
  if (found == i_Object.end()) return;
  // A number written with a fraction, such as 3.0, is stored as floating point by the JSON library
  // and is refused here.
  if (!found->is_number_integer()) {
    Error(Join(i_Path, i_Key), "expected an integer");
    return;
  }
  // Read as 64 bits so that 3000000000 fails the upper bound below instead of being changed by the
  // cast to int.
  const auto value = found->get<int64_t>();
  if (value < i_Min || value > INT32_MAX) {
    Error(Join(i_Path, i_Key), "must be an integer of at least " + std::to_string(i_Min));
    return;
  }
  o_Value = static_cast<int>(value);
}

void TournamentJsonReader::Range(const nlohmann::json& i_Object, const std::string& i_Path,
                                 const char* i_Key, RangeIntValue& o_Value, int i_Min) {
  const auto found = i_Object.find(i_Key);
  if (found == i_Object.end()) return;
  const std::string path = Join(i_Path, i_Key);
  if (!Object(*found, path, {"Min", "Max"})) return;
  // Starts from the current record, so giving only one end keeps the other. With a default of 2 to
  // 8, {"Max": 5} yields 2 to 5, while {"Max": 1} fails the order check below even when 1 is
  // allowed by i_Min.
  RangeIntValue value = o_Value;
  // Int returns nothing, so a longer error list is the only sign that an end was refused. Both
  // ends are read before checking, which lets one pass report both.
  const size_t errors = m_Report.Errors.size();
  Int(*found, path, "Min", value.Min, i_Min);
  Int(*found, path, "Max", value.Max, i_Min);
  if (m_Report.Errors.size() != errors) return;
  if (value.Max < value.Min) {
    Error(path, "Max is below Min");
    return;
  }
  o_Value = value;
}

void TournamentJsonReader::Range(const nlohmann::json& i_Object, const std::string& i_Path,
                                 const char* i_Key, RangeValue& o_Value, float i_Min) {
  const auto found = i_Object.find(i_Key);
  if (found == i_Object.end()) return;
  const std::string path = Join(i_Path, i_Key);
  if (!Object(*found, path, {"Min", "Max"})) return;
  // The same copy-then-commit as the integer version: o_Value never ends up with one new end and
  // one old end after an error.
  RangeValue value = o_Value;
  const size_t errors = m_Report.Errors.size();
  Float(*found, path, "Min", value.Min, i_Min);
  Float(*found, path, "Max", value.Max, i_Min);
  if (m_Report.Errors.size() != errors) return;
  if (value.Max < value.Min) {
    Error(path, "Max is below Min");
    return;
  }
  o_Value = value;
}

void TournamentJsonReader::Strings(const nlohmann::json& i_Object, const std::string& i_Path,
                                   const char* i_Key, std::vector<std::string>& o_Value) {
  const auto found = i_Object.find(i_Key);
  if (found == i_Object.end()) return;
  const std::string path = Join(i_Path, i_Key);
  if (!found->is_array()) {
    Error(path, "expected an array of texts");
    return;
  }
  // Collected separately so that a bad entry leaves the previous list whole. An empty array is
  // accepted and replaces the list with an empty one.
  std::vector<std::string> value;
  for (size_t i = 0; i < found->size(); ++i) {
    const auto& entry = (*found)[i];
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      Error(path + "/" + std::to_string(i), "expected a non-empty text");
      return;
    }
    value.push_back(entry.get<std::string>());
  }
  o_Value = std::move(value);
}

bool TournamentJsonReader::MiniGameType(const nlohmann::json& i_Value, const std::string& i_Path,
                                        GameConstants::eMiniGameType& o_Type) {
  if (i_Value.is_string()) {
    for (const auto& [name, type] : k_MiniGames) {
      // The match is exact, including upper and lower case.
      if (i_Value.get<std::string>() == name) {
        o_Type = type;
        return true;
      }
    }
  } else if (i_Value.is_number_integer()) {
    for (const auto& [name, type] : k_MiniGames) {
      // Comparing with the table, rather than casting the number, keeps values outside the
      // enumeration out of o_Type.
      if (i_Value.get<int64_t>() == static_cast<int64_t>(type)) {
        o_Type = type;
        return true;
      }
    }
  }
  // Reached by unknown names, unknown numbers and other JSON types alike; o_Type is left as it
  // was.
  Error(i_Path, "expected a mini-game: Running, PistolDuel, MagicDuel, Climbing or BalloonsWar");
  return false;
}

}  // namespace ZR::Game::Data
