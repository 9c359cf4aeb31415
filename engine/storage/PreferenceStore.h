// The persistent key-value store behind PlayerPrefs: an SQLite file whose every setter is durable
// when it returns, with a written-through cache that notices other writers of the same file.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/SqliteChangeWatch.h"
#include "engine/storage/SqliteStatement.h"

namespace Engine {

// One thread at a time (the game uses it from the main thread only).
class PreferenceStore final {
 public:
  // How hard a setter works before it returns.
  enum class Durability {
    // The default. A write survives the process being killed and the device losing power.
    PowerLoss,
    // A write survives the process being killed (at any moment), but the last writes may be lost
    // if the device loses power. Faster; for tools and measurements.
    ProcessCrash,
  };

  // Long enough to wait out another process's commit or checkpoint, short enough not to hang the
  // start of the game if something holds the file for good.
  static constexpr std::chrono::milliseconds k_DefaultBusyTimeout{5000};
  // How long a setter waits for another process's lock once the store is open: a commit of
  // another writer takes milliseconds, and a setter runs inside a frame. A write that finds the
  // file held longer is kept and retried (see SetInt) without waiting at all, until the file
  // takes writes again.
  static constexpr std::chrono::milliseconds k_WriteBusyTimeout{100};

  // An empty store that lives in memory only.
  PreferenceStore();
  // Opens (creating it and its folder if needed) the store at path. Never throws and never fails:
  // a file that is not a store, is damaged or cannot be read is moved aside as
  // "<name>.corrupt-<YYYYmmdd-HHMMSS>" (with its "-wal" and "-shm" companions), a warning names
  // both paths, and the store starts empty. When even a fresh file cannot be made, or another
  // process holds the file locked for too long, the store keeps its values in memory for this run
  // (IsPersistent() is false) and says so in the log.
  // busyTimeout is how long an access waits for another process that holds the file (a commit or
  // a checkpoint takes milliseconds; the default is generous).
  explicit PreferenceStore(std::filesystem::path path,
                           Durability durability = Durability::PowerLoss,
                           std::chrono::milliseconds busyTimeout = k_DefaultBusyTimeout);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key that is absent, or was written with another type, reads as the given default.
  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  bool HasKey(std::string_view key);

  // Each setter is one committed transaction. They return false when the value could not be
  // stored in the file (held by another process, a full disk, a read-only file ...): the store
  // then keeps the new value for this run, reads return it, and the writes not yet stored are
  // tried again, in order, at every later setter and at RetryPendingWrites, until they go
  // through. Only a value SQLite cannot hold at all (text over its size limit) is refused and
  // leaves the previous value in place.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Stores the writes kept after failing, if the file takes them now; true when none are left.
  bool RetryPendingWrites();

  // Whether the values this run changed are not all stored where they were asked to be: the
  // store asked for a file but had to stay in memory, or writes are waiting to be retried. An
  // in-memory store by choice (no path) is never failing.
  bool IsSaveFailing() const { return m_OpenFailed || !m_Pending.empty(); }
  // Called once per store, the first time it fails to save, with the reason (the game tells the
  // player that progress cannot be saved). Called at once if the store is already failing.
  void SetSaveFailureHandler(std::function<void(const std::string& reason)> handler);

  bool IsPersistent() const { return m_Persistent; }
  const std::filesystem::path& Path() const { return m_Path; }
  // Where unusable files were moved while opening (empty when the file was fine).
  const std::vector<std::filesystem::path>& MovedAside() const { return m_MovedAside; }

 private:
  // A stored value; monostate marks a row this store cannot read (written by something else),
  // which counts as present but yields every default.
  using Value = std::variant<std::monostate, int, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  enum class OpenResult { Ok, Unusable, Busy };

  OpenResult TryOpen(std::string& reason);
  void OpenInMemory();
  // Fills the cache from the file opened read-only, when it can be read at all.
  void LoadReadOnly();
  void CloseDatabase();
  // These return SQLite result codes.
  int PrepareStatements();
  int LoadCache(std::string& reason);
  void SyncWithOtherWriters();
  const Value* Find(std::string_view key);
  // One change to the file: a value stored (kind and value), a key deleted (no value), or every
  // key deleted (all).
  struct Change {
    bool all = false;
    std::string key;
    int kind = 0;
    std::optional<Value> value;
  };
  bool Write(std::string_view key, int kind, const Value& value);
  // Applies change to the file after any pending ones, all in one transaction; on failure the
  // change joins the pending ones. The cache is updated by the caller either way.
  bool Store(std::optional<Change> change);
  int Apply(const Change& change);
  void Keep(Change change);
  void ApplyToCache(const Change& change);
  void FailedToSave(const std::string& reason);
  void Remember(std::string_view key, Value value);

  std::filesystem::path m_Path;
  Durability m_Durability = Durability::PowerLoss;
  std::chrono::milliseconds m_BusyTimeout = k_DefaultBusyTimeout;
  bool m_Persistent = false;
  std::vector<std::filesystem::path> m_MovedAside;

  sqlite3* m_Db = nullptr;
  SqliteStatement m_Upsert;
  SqliteStatement m_Delete;
  SqliteStatement m_DeleteAll;
  SqliteStatement m_SelectAll;
  SqliteStatement m_DataVersion;
  std::int64_t m_KnownDataVersion = -1;
  bool m_SyncFailing = false;
  // The wal-index header as it was just before the cache was last known to match the file.
  SqliteChangeWatch m_Watch;
  SqliteChangeWatch::Header m_SeenHeader{};
  bool m_HeaderSeen = false;

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> m_Cache;

  // A file was asked for and could not be used: the values live in memory for this run.
  bool m_OpenFailed = false;
  int m_WriteWaitMs = -1;
  std::vector<Change> m_Pending;
  std::function<void(const std::string&)> m_OnSaveFailure;
  bool m_ToldSaveFailure = false;
  std::string m_SaveFailure;
};

}  // namespace Engine
