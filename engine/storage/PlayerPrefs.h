// The game's persistent preferences: typed values under string keys, durable as soon as a setter
// returns. Until Open selects a file, the values live in memory only, so tests and tools never
// touch the player's store by accident. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class PreferenceStore;

class PlayerPrefs final {
 public:
  PlayerPrefs() = delete;

  // Backs the preferences with the store at path (the game opens "<data dir>/prefs.sqlite").
  // A damaged store is moved aside and replaced by an empty one. Returns whether the values will
  // be saved: false when even a fresh file could not be made and they stay in memory.
  static bool Open(const std::filesystem::path& path);
  // Closes the file; the preferences are then empty and in memory again.
  static void Close();

  // A key that is absent, or was written with another type, reads as the given default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every setter has already committed; this only retries the writes the file refused.
  static void Save();

  // Whether this run's changes are not all reaching the file Open named (a full disk, a
  // read-only or locked file, a folder that cannot be made): the values are still kept for the
  // run. A screen can show it; the game tells the player when it starts.
  static bool IsSaveFailing();
  // Raised once per opened store, the first time it cannot save, with the reason. Raised during
  // Open when the file cannot be used at all, so subscribe before opening.
  static inline Event<std::string> SaveFailedListeners;

  // The store in use, for code that needs more than the game's API (failure results, the path).
  static PreferenceStore& Store();
};

}  // namespace Engine
