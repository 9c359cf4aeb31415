// Reads the tournament's settings files field by field: a missing field keeps the record's
// default, an unknown field is a warning, a wrong type or an impossible value an error naming
// the file and the JSON path (the start then stops).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tournament/PendingCoreTypes.h"

namespace ZR::Game::Data {

struct AssetReport {
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
  bool Ok() const { return Errors.empty(); }
};

class TournamentJsonReader {
 public:
  TournamentJsonReader(std::string i_File, AssetReport& o_Report)
      : m_File(std::move(i_File)), m_Report(o_Report) {}

  // Warns about every key of `i_Object` (at `i_Path`) that is not in `i_Known`; false (with an
  // error) when it is not an object at all.
  bool Object(const nlohmann::json& i_Object, const std::string& i_Path,
              const std::vector<std::string>& i_Known);

  void Float(const nlohmann::json& i_Object, const std::string& i_Path, const char* i_Key,
             float& o_Value, float i_Min);
  void Int(const nlohmann::json& i_Object, const std::string& i_Path, const char* i_Key,
           int& o_Value, int i_Min);
  // {"Min": .., "Max": ..} with Min >= i_Min and Max >= Min.
  void Range(const nlohmann::json& i_Object, const std::string& i_Path, const char* i_Key,
             RangeIntValue& o_Value, int i_Min);
  void Range(const nlohmann::json& i_Object, const std::string& i_Path, const char* i_Key,
             RangeValue& o_Value, float i_Min);
  void Strings(const nlohmann::json& i_Object, const std::string& i_Path, const char* i_Key,
               std::vector<std::string>& o_Value);
  // A mini-game named by its member name ("Running") or its number.
  bool MiniGameType(const nlohmann::json& i_Value, const std::string& i_Path,
                    GameConstants::eMiniGameType& o_Type);

  void Error(const std::string& i_Path, const std::string& i_Message);
  void Warning(const std::string& i_Path, const std::string& i_Message);

 private:
  std::string m_File;
  AssetReport& m_Report;
};

}  // namespace ZR::Game::Data
