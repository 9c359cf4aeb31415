// The preference store's file as found on a device, whatever its bytes: opening never fails
// (a damaged file is set aside), and a value set is then read back, and found again after
// reopening when the store is on file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = GlyphGauntlet::Fuzz::ScratchFolder() / "store";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.sqlite";
  GlyphGauntlet::Fuzz::WriteInput(file, data, size);
  using Engine::PreferenceStore;
  bool persistent = false;
  {
    PreferenceStore store(file, PreferenceStore::Durability::ProcessCrash,
                          std::chrono::milliseconds(0));
    (void)store.GetInt("CoinCount");
    (void)store.GetFloat("Volume");
    (void)store.GetString("PlayerName");
    const bool stored = store.SetInt("CoinCount", 1234) && store.SetString("PlayerName", "fuzz");
    if (store.GetInt("CoinCount") != 1234 || store.GetString("PlayerName") != "fuzz") std::abort();
    persistent = stored && store.IsPersistent();
  }
  if (persistent) {
    PreferenceStore reopened(file, PreferenceStore::Durability::ProcessCrash,
                             std::chrono::milliseconds(0));
    if (reopened.GetInt("CoinCount") != 1234) std::abort();
  }
  return 0;
}
