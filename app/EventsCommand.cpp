// Events as text lines (time, session, service, name, parameters) or JSON Lines, and their counts.
#include "app/EventsCommand.h"

#include <algorithm>
#include <ctime>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/analytics/EventStore.h"

namespace GlyphGauntlet {
namespace {

using Engine::Analytics::EventStore;

// Gives UTC in ISO 8601 form: whole seconds go through gmtime_r and strftime, then the remaining
// milliseconds are appended, padded to three digits. 1700000000123 becomes
// "2023-11-14T22:13:20.123Z".
std::string FormatTime(std::int64_t i_Ms) {
  const std::time_t seconds = static_cast<std::time_t>(i_Ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char ms[8];
  std::snprintf(ms, sizeof ms, ".%03dZ", static_cast<int>(i_Ms % 1000));
  return std::string(text) + ms;
}

// The stored parameters as JSON (a row written by something else reads as its text).
nlohmann::ordered_json ParamsOf(const std::string& i_Params) {
  // With exceptions turned off, text that does not parse comes back as a discarded value instead
  // of a throw.
  nlohmann::ordered_json params = nlohmann::ordered_json::parse(i_Params, nullptr, false);
  if (params.is_discarded()) return i_Params;
  return params;
}

// Text columns are separated by tabs and rows by newlines: control characters inside a value
// become '?', so a value can never forge a column or a row.
std::string Printable(std::string i_Text) {
  for (char& c : i_Text) {
    // Where char is signed, the bytes of multi-byte UTF-8 characters are negative and would count
    // as below 0x20; the cast keeps them intact.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return i_Text;
}

std::string Dump(const nlohmann::ordered_json& i_Json) {
  // The -1 keeps the value on one line, as JSON Lines needs. Bytes that are not UTF-8 are
  // replaced, where the default handler would throw.
  return i_Json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<std::int64_t> ParseSince(const std::string& i_Text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Fifteen digits always fit in 64 bits, so stoll cannot overflow. A longer run of digits falls
  // through to the date form and fails at the first '-'. Digits alone are never a date: "20240102"
  // means 20240102 milliseconds.
  if (!i_Text.empty() && i_Text.size() <= 15 &&
      std::all_of(i_Text.begin(), i_Text.end(), isDigit)) {
    return std::stoll(i_Text);
  }
  // YYYY-MM-DD, then optionally [T or blank]HH:MM, then optionally :SS, then optionally Z.
  std::size_t at = 0;
  // Reads exactly i_Digits digits at the shared cursor. A failure may leave the cursor partway,
  // which does no harm because each caller then gives up with nullopt.
  auto number = [&](std::size_t i_Digits, int& o_Value) {
    if (at + i_Digits > i_Text.size()) return false;
    o_Value = 0;
    for (std::size_t i = 0; i < i_Digits; ++i, ++at) {
      if (!isDigit(i_Text[at])) return false;
      o_Value = o_Value * 10 + (i_Text[at] - '0');
    }
    return true;
  };
  // Moves the cursor only on a match, so an optional character can be tried and its result
  // ignored.
  auto literal = [&](char i_Char) {
    if (at >= i_Text.size() || i_Text[at] != i_Char) return false;
    ++at;
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!number(4, year) || !literal('-') || !number(2, month) || !literal('-') || !number(2, day)) {
    return std::nullopt;
  }
  // Once the separator is there, hours and minutes are required: "2024-01-02T" is refused.
  if (at < i_Text.size() && (i_Text[at] == 'T' || i_Text[at] == ' ')) {
    ++at;
    if (!number(2, hour) || !literal(':') || !number(2, minute)) return std::nullopt;
    // The comma operator steps over the colon before the digits are read; without a colon the
    // seconds stay 0.
    if (at < i_Text.size() && i_Text[at] == ':' && (++at, !number(2, second))) return std::nullopt;
  }
  literal('Z');
  // The cursor must have reached the end, so trailing text is refused. Second 60 is accepted, and
  // timegm carries it into the next minute.
  if (at != i_Text.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
      minute > 59 || second > 60) {
    return std::nullopt;
  }
  std::tm utc{};
  // std::tm counts years from 1900 and months from 0, so January 2024 is stored as 124 and 0.
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  // timegm reads the fields as UTC, where mktime would apply the local time zone.
  // "2024-01-02T03:04" gives 1704164640000.
  return static_cast<std::int64_t>(timegm(&utc)) * 1000;
}

// Checks the time, then the file, then prints either counts or single events. Results go to `out`
// and messages to `err`, so piped output holds data only. A bad time returns 2 even when there is
// no store.
int RunEvents(const EventsOptions& i_Options, std::ostream& out, std::ostream& err) {
  std::int64_t since = 0;
  if (i_Options.Since) {
    const std::optional<std::int64_t> parsed = ParseSince(*i_Options.Since);
    if (!parsed) {
      err << "glyph-gauntlet: --since \"" << *i_Options.Since
          << "\" is not a time (YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS] in UTC, or epoch "
             "milliseconds)\n";
      return 2;
    }
    since = *parsed;
  }
  const std::filesystem::path file = i_Options.DataDir / kEventsFileName;
  if (!std::filesystem::exists(file)) {
    err << "glyph-gauntlet: no events recorded yet (no " << file.string() << ")\n";
    // A JSON summary is one array, so having no events still needs "[]"; the JSON Lines form of
    // nothing is simply no lines.
    if (i_Options.Json && i_Options.Summary) out << "[]\n";
    return 0;
  }
  std::string error;
  if (i_Options.Summary) {
    const auto counts = EventStore::Summarize(file, since, error);
    if (!counts) {
      err << "glyph-gauntlet: " << error << "\n";
      return 1;
    }
    if (i_Options.Json) {
      nlohmann::ordered_json rows = nlohmann::ordered_json::array();
      for (const EventStore::Count& count : *counts) {
        rows.push_back({{"service", count.Service}, {"name", count.Name}, {"count", count.Events}});
      }
      out << Dump(rows) << "\n";
    } else {
      for (const EventStore::Count& count : *counts) {
        out << count.Events << "\t" << Printable(count.Service) << "\t" << Printable(count.Name)
            << "\n";
      }
    }
    return 0;
  }
  const auto events = EventStore::Read(file, since, error);
  if (!events) {
    err << "glyph-gauntlet: " << error << "\n";
    return 1;
  }
  for (const EventStore::StoredEvent& stored : *events) {
    const auto& event = stored.Event;
    if (i_Options.Json) {
      // Values go in unaltered because the JSON dump escapes control characters itself; only the
      // text branch needs Printable.
      nlohmann::ordered_json row{{"time", FormatTime(event.TimeMs)},
                                 {"session", event.Session},
                                 {"service", event.Service},
                                 {"name", event.Name},
                                 {"params", ParamsOf(event.Params)}};
      out << Dump(row) << "\n";
    } else {
      out << FormatTime(event.TimeMs) << "\t" << Printable(event.Session) << "\t"
          << Printable(event.Service) << "\t" << Printable(event.Name) << "\t"
          << Printable(event.Params) << "\n";
    }
  }
  return 0;
}

}  // namespace GlyphGauntlet
