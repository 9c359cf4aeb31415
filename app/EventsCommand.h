// `glyph-gauntlet events`: what the analytics services were told, read back from the local events
// store in the data folder: every event, or with --summary how many of each per service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace GlyphGauntlet {

struct EventsOptions {
  // The data folder; the events store is "events.sqlite" in it.
  std::filesystem::path DataDir;
  bool Json = false;
  bool Summary = false;
  // Only events at or after this time: "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS][Z]" (UTC), or
  // milliseconds since the Unix epoch.
  std::optional<std::string> Since;
};

// The file name of the events store in a data folder.
inline constexpr const char* kEventsFileName = "events.sqlite";

// Parses a --since value into milliseconds since the epoch; nullopt when it is none of the forms.
std::optional<std::int64_t> ParseSince(const std::string& i_Text);

// Returns the exit code: 0 (also when no event was recorded yet: the message goes to `err`), 1
// when the store cannot be read, 2 for a bad --since.
int RunEvents(const EventsOptions& i_Options, std::ostream& out, std::ostream& err);

}  // namespace GlyphGauntlet
