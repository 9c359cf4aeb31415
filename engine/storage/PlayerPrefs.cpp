// The process-wide preference store behind PlayerPrefs.
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/storage/PreferenceStore.h"

namespace Engine {
namespace {

// A null pointer means no store is in use. Callers get a reference to the pointer itself, so they
// can replace or reset the store.
std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

// Makes a memory-only store on first use, so no caller has to open one first. The reference
// dangles after the next Open or Close.
PreferenceStore& PlayerPrefs::Store() {
  std::unique_ptr<PreferenceStore>& store = Current();
  if (!store) store = std::make_unique<PreferenceStore>();
  return *store;
}

bool PlayerPrefs::Open(const std::filesystem::path& path) {
  // The old store closes first, so reopening the same file never holds two connections.
  Current().reset();
  Current() = std::make_unique<PreferenceStore>(path);
  // A failure during construction is reported from inside this call, so listeners can run before
  // Open returns; the new store is already in place for them.
  Current()->SetSaveFailureHandler(
      [](const std::string& i_Reason) { SaveFailedListeners.Raise(i_Reason); });
  return Current()->IsPersistent();
}

void PlayerPrefs::Close() { Current().reset(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}

// Types are not converted: after SetInt("k", 3), GetFloat("k", 1.5f) returns 1.5.
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
// The store's bool result is dropped here; a write the file refuses is kept and retried with the
// next write or Save.
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().RetryPendingWrites(); }
bool PlayerPrefs::IsSaveFailing() { return Store().IsSaveFailing(); }

}  // namespace Engine
